// Every file and folder the program opens beside itself under a fixed name,
// in one table: the code that opens one takes its name from here, and the
// gate (shop_files.h) refuses an export or a chosen file's write onto any of
// them. Names are as the program folder resolves them ("\varda.mdb" and
// "varda.mdb" are one file); a folder counts with everything in it.
#pragma once

#include "platform/print/output_sinks.h"
#include "platform/system/instance_lock.h"

namespace kelvaro {

// The databases and their copies.
inline constexpr const char* kMainDatabaseFile = "varda.mdb";
inline constexpr const char* kTemplateDatabaseFileName = "newvarda.mdb";
inline constexpr const char* kBackupFile = "\\VardaBackup.mdb";
inline constexpr const char* kShutdownBackupFile = "\\VardaBackup2.mdb";
inline constexpr const char* kEmergencyCopyFile = "EMBackup.mdb";
inline constexpr const char* kRestoreCheckFile = "\\VardaRestore.mdb";  // a copy's check, under its name + suffix
inline constexpr const char* kTransferSnapshotFile = "\\VardaTransfer.tmp";

// The settings files.
inline constexpr const char* kDefaultPathFile = "DefaultPath.txt";
inline constexpr const char* kLostPathFile = "LostPath.txt";
inline constexpr const char* kTerminalFile = "terminal.txt";
inline constexpr const char* kReceiptPrinterFile = "receipt_printer.txt";
inline constexpr const char* kKitchenPrinterFile = "kitchen_printer.txt";
inline constexpr const char* kMainPrinterFile = "main_printer.txt";
// The password of a shop on a server, in the libpq password file's own form
// (host:port:database:user:password), beside the program; read before
// PGPASSFILE and ~/.pgpass. Only its owner may read it.
inline constexpr const char* kServerPasswordFile = "ServerPassword.txt";
inline constexpr const char* kWebAddressesFile = "web_addresses.txt";
// What the cash drawer's port "LPT1" reaches (cash_drawer_port.h).
inline constexpr const char* kCashDrawerPortFile = "lpt1.txt";

// The files the program writes for itself or for the desktop to open.
inline constexpr const char* kIdFile = "recipeid.txt";  // the chosen recipes' ids; the recipe view's text
inline constexpr const char* kUpdateShortcutFile = "temp.url";
// How far an unfinished import of a plate or recipe file got (import_mark.h).
inline constexpr const char* kImportMarkFile = "importmark.txt";
inline constexpr const char* kHelpFile = "\\KelvaroOrvanehelp.chm";

// The folders.
inline constexpr const char* kTextBackupFolder = "Backup";
inline constexpr const char* kPicturesFolder = "pictures";
inline constexpr const char* kPlatePicturesFolder = "platepictures";

struct ProgramFile {
  const char* name;
  bool folder;
};

inline constexpr ProgramFile kProgramFiles[] = {
    {kMainDatabaseFile, false},     {kTemplateDatabaseFileName, false}, {kBackupFile, false},
    {kShutdownBackupFile, false},   {kEmergencyCopyFile, false},        {kRestoreCheckFile, false},
    {kTransferSnapshotFile, false}, {kDefaultPathFile, false},          {kLostPathFile, false},
    {kTerminalFile, false},         {kReceiptPrinterFile, false},       {kKitchenPrinterFile, false},
    {kMainPrinterFile, false},      {kServerPasswordFile, false},       {kWebAddressesFile, false},
    {kCashDrawerPortFile, false},   {kIdFile, false},                   {kUpdateShortcutFile, false},
    {kHelpFile, false},             {InstanceLock::kFileName, false},   {kImportMarkFile, false},
    {kTextBackupFolder, true},
    {kPicturesFolder, true},        {kPlatePicturesFolder, true},       {kPrintoutsFolder, true},
};

}  // namespace kelvaro
