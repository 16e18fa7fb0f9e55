#pragma once
// The three standard descriptors as the program found them. One that came closed is opened on
// /dev/null at once, before anything else is opened: otherwise the first file the program
// opened would take its number, and what is meant for standard output or error would be
// written into a macro, or read from one.

class StandardStreams {
  public:
    StandardStreams();

    bool InputClosed() const { return inputClosed_; }
    bool OutputClosed() const { return outputClosed_; }

  private:
    bool inputClosed_ = false;
    bool outputClosed_ = false;
};
