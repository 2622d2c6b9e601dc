#pragma once
// The player's two sound switches, as the sound manager reads them. The game's hub provides them from the
// player's record and registers itself under this interface.
namespace tritile {

class SoundSettings {
  public:
    virtual bool MuteMusic() const = 0;
    virtual bool MuteSound() const = 0;

  protected:
    ~SoundSettings() = default;
};

}  // namespace tritile
