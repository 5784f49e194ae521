# The system's own windows and routines, one library per area, each above
# the areas it names: an area includes headers of those only (each library
# sees its own headers and those of what it links). KELVARO_AREAS is the
# order, lowest first; the shell (start-up, menus, shut-down, the window
# registration) stands above every area. tests/layering checks the order.
set(KELVARO_AREAS core staff catalog sales tickets reports inventory menu recipes maintenance shell)

kelvaro_library(kelvaro_core DIRS ${CMAKE_CURRENT_SOURCE_DIR}/core DEPS platform_app PRIVATE_DEPS PkgConfig::SODIUM)
kelvaro_library(kelvaro_staff DIRS ${CMAKE_CURRENT_SOURCE_DIR}/staff DEPS kelvaro_core)
kelvaro_library(kelvaro_catalog DIRS ${CMAKE_CURRENT_SOURCE_DIR}/catalog DEPS kelvaro_core)
kelvaro_library(kelvaro_sales DIRS ${CMAKE_CURRENT_SOURCE_DIR}/sales DEPS kelvaro_catalog kelvaro_staff)
kelvaro_library(kelvaro_tickets DIRS ${CMAKE_CURRENT_SOURCE_DIR}/tickets DEPS kelvaro_sales kelvaro_staff)
kelvaro_library(kelvaro_reports DIRS ${CMAKE_CURRENT_SOURCE_DIR}/reports DEPS kelvaro_tickets kelvaro_sales kelvaro_staff)
kelvaro_library(kelvaro_inventory DIRS ${CMAKE_CURRENT_SOURCE_DIR}/inventory DEPS kelvaro_reports kelvaro_sales)
kelvaro_library(kelvaro_menu DIRS ${CMAKE_CURRENT_SOURCE_DIR}/menu DEPS kelvaro_inventory)
kelvaro_library(kelvaro_recipes DIRS ${CMAKE_CURRENT_SOURCE_DIR}/recipes DEPS kelvaro_menu kelvaro_inventory)
kelvaro_library(kelvaro_maintenance DIRS ${CMAKE_CURRENT_SOURCE_DIR}/maintenance
                DEPS kelvaro_recipes kelvaro_menu kelvaro_inventory)
kelvaro_library(kelvaro_shell DIRS ${CMAKE_CURRENT_SOURCE_DIR}/shell
                DEPS kelvaro_maintenance kelvaro_recipes kelvaro_menu kelvaro_inventory kelvaro_reports
                     kelvaro_tickets kelvaro_sales kelvaro_catalog kelvaro_staff kelvaro_core)

# The About box shows the version of this build.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/shell/prefs/fraAbout.cpp PROPERTIES COMPILE_DEFINITIONS
  "KELVARO_VERSION_MAJOR=${PROJECT_VERSION_MAJOR};KELVARO_VERSION_MINOR=${PROJECT_VERSION_MINOR};KELVARO_VERSION_PATCH=${PROJECT_VERSION_PATCH}")
