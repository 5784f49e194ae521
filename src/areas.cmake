# The system's own windows and routines, one folder per area, built as one
# library: windows of different areas reference each other.
set(KELVARO_AREAS core sales tickets staff menu inventory recipes reports maintenance)
set(area_dirs)
foreach(area ${KELVARO_AREAS})
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${area})
    list(APPEND area_dirs ${CMAKE_CURRENT_SOURCE_DIR}/${area})
  endif()
endforeach()
if(area_dirs)
  kelvaro_library(kelvaro_areas DIRS ${area_dirs} DEPS platform_app PRIVATE_DEPS PkgConfig::SODIUM)
endif()
# The About box shows the version of this build.
if(TARGET kelvaro_areas)
  set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/core/prefs/fraAbout.cpp PROPERTIES COMPILE_DEFINITIONS
    "KELVARO_VERSION_MAJOR=${PROJECT_VERSION_MAJOR};KELVARO_VERSION_MINOR=${PROJECT_VERSION_MINOR};KELVARO_VERSION_PATCH=${PROJECT_VERSION_PATCH}")
endif()
