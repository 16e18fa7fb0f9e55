#pragma once
// While one of these lives, keys come from a file, not from a person, as fast as the
// calculator takes them (the keypad keeps one for a macro run): a hold takes no time, so a
// picture key is drawn pressed and released at once and the screen shows whichever a frame
// falls on; a control's changes go in once a frame, so the run shows its numbers going by; and
// input for the keypad waits until the run is over.
class UnattendedRun {
  public:
    UnattendedRun();
    ~UnattendedRun();
    UnattendedRun(const UnattendedRun&) = delete;
    UnattendedRun& operator=(const UnattendedRun&) = delete;
    // Asked at every change a run makes.
    static bool InProgress() { return open_ > 0; }
    // True during a run while no frame is due: what is drawn now and undone before the next
    // frame never reaches the screen.
    static bool NothingShowsNow();

  private:
    static inline int open_ = 0;  // runs that have begun and not ended
};
