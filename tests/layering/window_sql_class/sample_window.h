// A window class and one derived from it, each with SQL in its own code;
// never compiled. The check finds them by class, whatever the file's name.
#pragma once

class SampleWindow : public Form {
 public:
  void refill() { db.forEachRow("SELECT Name FROM tblemployee", {}, fill); }
};

class SampleDialog final : public SampleWindow {
 public:
  void Form_Load() override;
};

class SampleRows {
 public:
  int count() { return db.scalar("SELECT count(*) FROM tblemployee").toInt(); }
};
