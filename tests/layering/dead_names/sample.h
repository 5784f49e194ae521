// A sample header: two unused names, the rest used.
#pragma once

namespace sample {

int declaredOnly(int a);
int definedNeverCalled(int a);
int called(int a);

class Window {
 public:
  int unusedAccessor() const { return value_; }  // calledAccessor() in a comment is no use
  int calledAccessor() const { return value_; }
  void closeEvent() override;

 private:
  int value_ = 0;
};

}  // namespace sample
