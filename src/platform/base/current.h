#pragma once
// "The X in use" for a replaceable service: the one set last, else a default.
// It owns nothing it is given and is not thread-safe.
//
// "The X in use" for a replaceable service (audio, HTTP, host, plug-ins):
// the one set last, else a default made on first use.
// It does not own what is set, and it is not thread-safe: set it and read it
// on the main thread.
//
//   AudioEngine& fallbackEngine() { static SdlAudioEngine engine; return engine; }
//   constinit Current<AudioEngine> g_engine{fallbackEngine};
//   g_engine.get().playMusic("menu.mp3", true);
//
// A test swaps the service for its own lifetime with an Override, which puts
// back whatever was in use before, so overrides nest.
namespace platform {

template <class T>
class Current {
 public:
  using MakeDefault = T& (*)();

  // Constant-initialised, so a Current at namespace scope is ready before
  // any static constructor can reach it.
  explicit constexpr Current(MakeDefault make_default) : make_default_(make_default) {}
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  T& get() const { return set_ ? *set_ : make_default_(); }
  // nullptr returns to the default.
  void set(T* value) { set_ = value; }
  void reset() { set_ = nullptr; }

  class Override {
   public:
    Override(Current& slot, T& value) : slot_(slot), previous_(slot.set_) { slot_.set_ = &value; }
    ~Override() { slot_.set_ = previous_; }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

   private:
    Current& slot_;
    T* previous_;
  };

 private:
  MakeDefault make_default_;
  T* set_ = nullptr;
};

}  // namespace platform
