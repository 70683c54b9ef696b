#pragma once

#include <QString>
#include <gtest/gtest.h>

// Every test starts from the same process state, whichever tests ran before it in the same process:
// what a test leaves behind (windows, the working folder, answers queued for dialogs, hooks set for
// testing, the mouse pointer) is put back once it has ended.
class TestIsolation : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

  private:
    QString m_workingFolder;
};
