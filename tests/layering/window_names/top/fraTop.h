// A window of the higher area; never compiled.
class fraTop : public Form {
 public:
  Label lblOnlyTop{this, "lblOnlyTop"};
  Label lblShared{this, "lblShared"};
  Label lblWideTop{wideOnly(), "lblWideTop"};  // of one layout only
};
