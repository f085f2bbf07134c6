#pragma once
// The game screen (scene id 1): the top panel, the associations panel, the
// word strip and the letter pad, the help and time dialogs, the progress
// displays (planets, saucer, stars) and the play modes. It feeds the game
// engine the frame time and leaves for the final screen 2 s after the
// engine reports the game finished.
//
// States (the engine's state and the scene's own):
//
//   word           desk, strip, pad; hints, typing   -> complete: guessed animation; skip; letter square
//   letter square  the box over the strip (above the overlay), a slot to choose -> slot chosen: word
//   guessed        strip in green, crystals counted  -> pause screen, or the next word (non-stop,
//                                                       super-blitz)
//   pause screen   play and alien buttons, solved word, no pad -> Continue (Enter): word; alien: rating
//   rating         the desk marks bad associations   -> send or close: pause screen
//   no word        a message and the way back (an empty or unreadable word base); no timers, nothing booked
//   game over      from the frame the engine reports it, every paid help and the time offer refuse;
//                  the final screen is asked for once, 2 s later
//
// "A word in play": not between words, the word not complete, the game not
// finished, no skip under way and no video playing. The paid helps, the
// strip and the pad take input only then; a help's Yes asks again.
//
// Dialogs: the help and time dialogs (hint_dialogs.h, add_time_dialog.h,
// play_panels.h) stand on the dimming overlay, one at a time; the info
// dialogs, the video offers and the achievement notice are the scene's
// open dialog (GameScene). Every show refuses while anything is open; the
// back key closes what is open first, else leaves.
//
// Keyboard (the desktop): with no dialog open and a word in play a typed
// letter of the current alphabet (either case; Ё counts as Е) taps the
// first available pad key showing it and Backspace takes back the last
// placed letter; otherwise Backspace is the back key and letters are
// ignored. Enter is Continue while the play button shows. Typing goes on
// under the achievement notice: the first key closes it, as a touch would,
// and is not lost.
//
// The rewarded video: the engine is told the game went to the background,
// and the scene's timers and actions (the clock, blitz, coin mining, the
// offers, screen sleep) stand still until the ads manager reports the video
// finished; the word, the coins and every timer are then where they were.
//
// Timers: on the scene "selected1" (the guessed animation's start),
// "return_hint_desk", "delayed_close_add_crystals",
// "add_time_descr_dialog_close", "screen_check", "animate_star_<n>"; on the
// hint desk the blitz timers "open_hint2", "open_hint3", "open_hint4",
// "show_next_word", "show_next_word2". Timers that open or replace things
// wait while a dialog or the letter square is open (not for the notice).
//
// Stores: the total of guessed words, the pad's fillers, the bought
// letters map, the removed-fillers flag, the video-offer count; the engine
// stores the rest.
//
// Names for the driver: "PlayScene"; "PlayHead", "HintDesk",
// "SelectedLetters", "AvailableLetters"; "play_button", "alien_button",
// "send_button", "close_button", "overlay", "letter_square",
// "letter_square_label", "saucer" (holding "Ufo"), "current_planet_<i>",
// "next_planet_<i>", "star_<i>", and the dialogs by their class names.
//
//   get_scene_manager()->SwitchSceneForward(GE_PLAY_SCENE);
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/play_readout.h"
#include "platform/events/keyboard_listener.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "play/add_time_dialog.h"
#include "play/available_letters.h"
#include "play/hint_desk.h"
#include "play/hint_dialogs.h"
#include "play/play_head.h"
#include "play/play_panels.h"
#include "play/price_badge.h"
#include "play/selected_letters.h"
#include "play/ufo.h"
#include "text/localized_strings.h"
#include "ui/game_message_box.h"
#include "ui/node_area.h"
#include "ui/sprite_with_hue.h"
#include "ui/text_item.h"

class PlayScene : public GameScene, public PlayReadout {
 public:
  static constexpr int kFrameRate = 30;
  static constexpr unsigned kStars = 20;
  static constexpr unsigned kPlanets = 5;
  static constexpr float kFinalSceneDelay = 2;
  static constexpr float kGuessedDelay = 0.8f;
  static constexpr float kPresentSeconds = 4;
  static constexpr float kVideoIdleSeconds = 30;
  static constexpr int kVideoCrystals = 15;
  static constexpr int kVideoOfferCrystals = 29;  // offered up to this many
  static constexpr unsigned kMaxVideoOffers = 10;
  static constexpr unsigned kNoMoreVideoOffers = 11;
  static constexpr float kScreenCheckSeconds = 180;
  static constexpr float kBlitzStep = 15;
  static constexpr float kSuperBlitzStep = 10;
  static constexpr unsigned kHintUsedSound = 22;
  static constexpr unsigned kTaskChangeSound = 24;
  static constexpr unsigned kRewardSound = 16;
  static constexpr int kOverlayZ = 10;
  static constexpr int kDialogZ = 11;
  static constexpr int kStripAboveOverlayZ = 12;

  // Autoreleased; null (logged) when the engine is missing or a widget or
  // dialog cannot be made.
  static PlayScene* create();
  PlayScene() : GameScene(kFrameRate) {}
  ~PlayScene() override;

  int getID() const override { return 1; }
  void update_locale() override {}
  void update_after_gift(int) override {}
  void update_after_reward() override;
  bool has_openned_dialogs() override;
  void close_all_dialogs() override;
  void onBecameRunningScene() override;
  void onStopRunningScene() override;
  void update(float dt) override;

  virtual void cancel_blitz_mode();
  virtual void start_blitz_mode();
  virtual void start_new_word();
  virtual void on_word_guessed(int crystals);
  virtual void on_letter_openned(unsigned position);
  virtual void on_remove_letters();
  virtual void on_skip_word();
  // Places the elements at their layout positions.
  virtual void update_for_ad();
  virtual void show_cur_word_scene();
  virtual void show_pause_scene();
  // Each true when it unlocked its achievement.
  virtual bool check_for_traveller_ach();
  virtual bool check_for_funny_week_ach();
  virtual void return_hint_desk(float dt);
  virtual void delayed_close_add_crystals_dialog(float dt);
  virtual void show_rate_hint_mode();
  virtual void hide_planets();
  virtual void show_planets();
  virtual void close_rate_hint_mode();
  virtual void update_cur_game_progress();
  virtual void showNextStar();

  void show_open_one_letter_dialog();
  void close_open_one_letter_dialog();
  void show_show_letter_square();
  void close_show_letter_square();
  void show_skip_word_dialog();
  void close_skip_word_dialog();
  void show_remove_unused_dialog();
  void close_remove_unused_dialog();
  void show_add_crystalls_dialog();
  void close_add_crystalls_dialog();
  void show_add_time_dialog();
  void close_add_time_dialog();
  void show_add_time_descr_dialog();
  void close_add_time_descr_dialog();
  // A star's centre: a uniform point of the desk's area, drawn again (at
  // most 3 more times) while inside the middle square.
  platform::Vec2 assignCoordinates();

  // The driver's view of the pad and the strip.
  std::vector<PadKeyReadout> pad_keys() const override;
  std::vector<StripSlotReadout> strip_slots() const override;

  // Read-only views for tests and the driver.
  bool is_word_in_play();
  bool is_video_playing() const { return video_playing; }
  bool is_no_word_shown() const { return no_word_shown; }
  float get_idle_time() const { return idle_time; }
  bool is_screen_idle() const { return screen_idle; }
  unsigned get_next_star() const { return next_star; }
  PlayHead* get_play_head() const { return play_head; }
  HintDesk* get_hint_desk() const { return hint_desk; }
  SelectedLetters* get_selected_letters() const { return selected_letters; }
  AvailableLetters* get_available_letters() const { return available_letters; }
  platform::Node* get_saucer() const { return saucer; }
  Ufo* get_ufo() const { return ufo; }
  platform::Sprite* get_current_planet(unsigned i) const { return current_planets[i]; }
  platform::Sprite* get_next_planet(unsigned i) const { return next_planets[i]; }
  platform::Sprite* get_star(unsigned i) const { return stars[i]; }

 protected:
  bool init_scene();
  // Nothing while the video plays; otherwise the base's back key.
  void on_back_key() override;

 private:
  // Set-up, in the order the screen is built.
  bool make_stars();
  bool make_head();
  bool make_hint_desk();
  bool make_planets();
  bool make_pad_and_strip();
  bool make_buttons();
  bool make_overlay_and_square();
  bool make_dialogs();
  SpriteWithHue* make_round_button(const node_area& area, const char* name, const char* sign, const fraction_box& sign_box,
                                   std::function<void()> action, std::function<bool()> enabled);
  // Adds a hidden dialog of this screen at its area above the overlay.
  template <class Dialog>
  Dialog* add_dialog_node(Dialog* dialog, const node_area& area);

  // The word cycle.
  void on_word_complete();
  void on_letter_chosen();
  void continue_play();
  void lay_out_word();
  void show_crystals();
  void show_no_word();
  bool is_helps_time();
  void open_letter_tapped();
  void remove_letters_tapped();
  void skip_word_tapped();
  void guessed_step(int kind);
  void guessed_finished();
  void move_desk_in_from(float widths);
  void move_desk_out();

  // Dialogs.
  void show_part_dialog(platform::Node* dialog);
  void close_part_dialog(platform::Node* dialog);
  // A dialog, the letter square or the rating mode open, the notice not
  // counted: what timers that open things wait for.
  bool has_blocking_dialog();
  void show_info(const std::string& icon, const text_items& items, unsigned lines);
  void show_bonus_info(const char* icon, ge_localized_strings text);
  void show_crystals_info();
  void show_cryptocoins_info();

  // Counts the 2 s from the end to the final screen, asked for once.
  void count_down_to_final_scene(float dt);

  // Modes and offers.
  bool is_bonus_on(unsigned kind);
  void next_word_by_blitz();
  void check_add_time_offer();
  void check_video_offer();
  bool is_video_ready();
  void show_video_offer(ge_localized_strings text, bool count_no);
  void watch_video();
  void video_finished();
  void hold_scene(bool hold);
  void add_time(int crystals, int seconds);
  void add_time_closed();
  void send_rating();
  void close_rating();
  void open_rating();
  void check_screen(float dt);
  void player_acted();
  void check_achievements_on_entry();
  void sign_in_if_wished();

  // Keyboard.
  bool make_keyboard();
  void on_key_pressed(platform::KeyCode key);
  void on_text(const std::string& text);
  bool is_typing_time();
  void close_notice_for_typing();

  PlayHead* play_head = nullptr;
  node_area head_area{nullptr, 0, 0, 0, 0};
  node_area hint_desk_area{nullptr, 0, 0, 0, 0};
  node_area play_button_area{nullptr, 0, 0, 0, 0};
  node_area alien_button_area{nullptr, 0, 0, 0, 0};
  node_area pad_area{nullptr, 0, 0, 0, 0};
  node_area strip_area{nullptr, 0, 0, 0, 0};
  node_area rate_descr_area{nullptr, 0, 0, 0, 0};
  node_area message_desk_area{nullptr, 0, 0, 0, 0};
  node_area ufo_area{nullptr, 0, 0, 0, 0};
  node_area star_area{nullptr, 0, 0, 0, 0};
  HintDesk* hint_desk = nullptr;
  float hint_desk_scale = 1.0f;
  platform::Vec2 hint_desk_home;
  AvailableLetters* available_letters = nullptr;
  platform::Vec2 pad_home;
  SelectedLetters* selected_letters = nullptr;
  int strip_z = 0;
  platform::Sprite* play_button = nullptr;
  std::array<platform::Sprite*, kPlanets> current_planets{};
  std::array<platform::Sprite*, kPlanets> next_planets{};
  SpriteWithHue* alien_button = nullptr;
  SpriteWithHue* send_button = nullptr;
  SpriteWithHue* close_button = nullptr;
  platform::Node* saucer = nullptr;  // holds the bobbing ufo, placed by hand
  Ufo* ufo = nullptr;
  platform::DrawNode* overlay = nullptr;
  OpenLetterDialog* open_letter_dialog = nullptr;
  SkipWordDialog* skip_word_dialog = nullptr;
  RemoveUnusedDialog* remove_unused_dialog = nullptr;
  GameMessageBox* letter_square = nullptr;
  platform::Label* letter_square_label = nullptr;
  int crystals_before = 0;
  AddCrystallsDialog* add_crystalls_dialog = nullptr;
  TextMessageDesk* message_desk = nullptr;
  platform::Vec2 message_desk_home;
  AddTimeDialog* add_time_dialog = nullptr;
  AddTimeDescriptionDialog* add_time_descr_dialog = nullptr;
  RateHintDescrDialog* rate_descr_dialog = nullptr;
  std::array<platform::Sprite*, kStars> stars{};
  unsigned next_star = 0;
  float star_scale = 1.0f;
  bool word_guessed = false;
  float idle_time = 0;
  bool screen_idle = false;
  bool screen_released = false;  // let sleep by the screen check
  bool word_changing = false;    // a skip's 1.1 s before the next word shows
  bool next_word_waiting = false;  // super-blitz's next word, waiting for a dialog
  bool final_scene_asked = false;
  float seconds_since_end = -1;  // counted from the frame the engine reports the end
  bool no_word_shown = false;
  bool video_playing = false;
  bool backspace_taken = false;  // this press and its release are the strip's, not the back key
  bool guessed_animation = false;  // from the complete word to the end of its animation
};
