// A window of the lower area; never compiled.
class frmCore : public Form {
 public:
  frmCore() : Form("frmCore") {}
  Label lblShared{this, "lblShared"};
};
