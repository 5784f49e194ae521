// Reaches program files by literals, constants and runtime names; the two functions differ in how
// each path is named.
void Refused(App& app) {
  writeLines(app.folder().resolve("lpt1.txt"), {});
  writeLines(FileBeside(app, kUnknownFile), {});
  // The folder is a literal joined to root() with /, without going through resolve().
  deleteJpegFiles(app.folder().root() / "snapshots");
}

void Passed(App& app, const std::string& name) {
  // app.folder().resolve("a comment.txt") opens nothing
  writeLines(app.folder().resolve(kKnownFile), {"x"});
  copyFile(app.folder().resolve(std::string(kPictures) + "\\x.jpg"), app.folder().resolve(*chosen));
  deleteFile(app.folder().resolve(std::string(kPictures) + "\\" + name));
  readText(app.folder().resolve(kKnownFiles[i]));
  // The constant stands here without its class; the table lists it as InstanceLock::kFileName.
  InstanceLock lock(programFolder / kFileName);
  readText(app.folder().resolve(kCopiedName));
}
