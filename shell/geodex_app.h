#pragma once
// The application object: starts the keypad window and offers keys to its accelerators.

#include "platform/classlib.h"

class TGeodexApp : public TApplication {
  public:
    TGeodexApp(const char* name, int argc, char** argv);
    void InitInstance() override;
    void InitMainWindow() override;
    bool ProcessAppMsg(TMessage& msg) override;
};
