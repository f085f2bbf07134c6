// The play screen beside the word cycle: the blitz modes, the progress
// displays, the extra-time and video offers, the rating mode, screen sleep
// and the achievements of entering the screen.
#include <cmath>
#include <string>

#include "base/locales.h"
#include "base/chance.h"
#include "base/registry.h"
#include "base/wall_clock.h"
#include "game/game_engine.h"
#include "game/presents_kind.h"
#include "managers/device_utils.h"
#include "managers/game_log_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/actions/spawn.h"
#include "play/play_effects.h"
#include "play/play_scene.h"
#include "services/achievements.h"
#include "services/game_ads_manager.h"
#include "services/game_services_manager.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "text/game_string_manager.h"
#include "ui/dialogs.h"
#include "ui/to_utf8.h"

using platform::Vec2;

namespace {

// Two times 86,400,000 ms. This is the longest gap between two entries that
// check_for_funny_week_ach() still adds to its sum.
constexpr uint64_t kTwoDaysMs = 172'800'000;
constexpr uint64_t kWeekMs = 604'800'000;
// Thirty days of 86,400,000 ms, not a calendar month. The number does not fit a signed 32-bit
// integer, so times and spans here stay uint64_t.
constexpr uint64_t kMonthMs = 2'592'000'000;
// Side of the square that assignCoordinates() keeps clear of stars, as a fraction of the screen's
// width.
constexpr float kMiddleSquare = 0.36f;

// A stored decimal time or span; nothing for an empty or unreadable text.
bool read_ms(const std::string& text, uint64_t& ms) {
  // Both refusals leave ms untouched, so a caller that set it to 0 beforehand may go on without
  // testing the result.
  if (text.empty()) return false;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  // strtoull stops at the first character it cannot use, so "12x" leaves end on the x and the
  // whole text is refused.
  if (*end != '\0') return false;
  ms = value;
  return true;
}

}  // namespace

bool PlayScene::is_bonus_on(unsigned kind) { return is_present_switched_on(static_cast<gs_presents_kind>(kind)); }

// --- blitz ---------------------------------------------------------------

void PlayScene::cancel_blitz_mode() {
  // The keys are those under which start_blitz_mode() sets its timers, so a timer added there
  // needs its key here too. "show_next_word2" is the one set from inside "show_next_word".
  for (const char* key : {"open_hint2", "open_hint3", "open_hint4", "show_next_word", "show_next_word2"})
    hint_desk->unschedule(key);
  // Also drops a word change that next_word_by_blitz() put off because of a dialog.
  next_word_waiting = false;
}

// Sets one timer for each hint not yet shown, a step apart, and with the super bonus one more for
// the next word. The old timers are cancelled before the tests, so a call with the bonus off or no
// word in play still clears them. With no hint shown, hints 1, 2 and 3 open after 1, 2 and 3
// steps.
void PlayScene::start_blitz_mode() {
  cancel_blitz_mode();
  bool super = is_bonus_on(pk_super_blitz);
  if (!super && !is_bonus_on(pk_blitz)) return;
  if (!is_word_in_play()) return;
  float step = super ? kSuperBlitzStep : kBlitzStep;
  float t = step;
  unsigned status = get_game_engine()->get_hints_status();
  // A hint already on show takes no step, so the later ones move up: with hint 1 shown, hint 2
  // opens after one step and hint 3 after two.
  if (!GameEngine::is_hint_shown(status, 1)) {
    hint_desk->scheduleOnce([this](float) { hint_desk->open_hint(1); }, t, "open_hint2");
    t = 2 * step;
  }
  if (!GameEngine::is_hint_shown(status, 2)) {
    hint_desk->scheduleOnce([this](float) { hint_desk->open_hint(2); }, t, "open_hint3");
    t += step;
  }
  if (!GameEngine::is_hint_shown(status, 3)) {
    hint_desk->scheduleOnce([this](float) { hint_desk->open_hint(3); }, t, "open_hint4");
    t += step;
  }
  // t now stands one step past the last hint, or at one step if all three were shown. The inner
  // timer adds one second more, so with no hint shown the word changes after 4 steps and a second.
  if (super) {
    hint_desk->scheduleOnce(
        [this](float) { hint_desk->scheduleOnce([this](float) { next_word_by_blitz(); }, 1, "show_next_word2"); }, t,
        "show_next_word");
  }
}

void PlayScene::next_word_by_blitz() {
  // Dropped without score or charge; it waits while a dialog is open.
  if (!is_word_in_play()) return;
  if (has_blocking_dialog()) {
    // The word stays and the request is just noted. cancel_blitz_mode() clears the note again, so
    // it cannot outlast the word.
    next_word_waiting = true;
    return;
  }
  start_new_word();
}

// --- progress ------------------------------------------------------------

void PlayScene::update_cur_game_progress() {
  GameEngine* engine = get_game_engine();
  play_head->update_time(engine->get_elapsed_time());
  change_background();
  check_add_time_offer();
  check_video_offer();
}

// Runs with each progress update, so the conditions must also stop repeats: the button already on
// show, or extra time already used, ends the check.
void PlayScene::check_add_time_offer() {
  GameEngine* engine = get_game_engine();
  if (!engine->is_final_time() || engine->is_add_time_used() || engine->isGameFinished() ||
      play_head->is_add_time_visible() || has_blocking_dialog())
    return;
  play_head->show_add_time(true);
  if (!engine->need_to_show_add_time_description()) return;
  // The showing is counted before the dialog opens, so it counts however the player closes it.
  engine->increase_show_add_time_description_coount();
  show_add_time_descr_dialog();
}

void PlayScene::hide_planets() {
  for (unsigned i = 0; i < kPlanets; ++i) {
    // A planet picture may be null, so each one is tested before use.
    if (current_planets[i]) current_planets[i]->setVisible(false);
    if (next_planets[i]) next_planets[i]->setVisible(false);
  }
}

// Splits the game into five stages of 0.2 of the elapsed-time coefficient, shows the planet pair
// of the current stage and places the saucer between them by the share of the stage that has
// passed. At 0.5 the stage is 2 and the share (0.5 - 0.4) / 0.2 = 0.5, so the saucer stands in the
// middle of the screen.
void PlayScene::show_planets() {
  float c = get_game_engine()->get_elapsed_time_coeff();
  // At a coefficient of 1 the floor gives 5, one past the last stage. The cap keeps it at 4, and
  // the share is then 1, the right end of the path.
  unsigned f = static_cast<unsigned>(std::min(std::floor(c / 0.2f), 4.0f));
  // Hiding the whole set first leaves just the pair of this stage visible.
  hide_planets();
  if (current_planets[f]) current_planets[f]->setVisible(true);
  if (next_planets[f]) next_planets[f]->setVisible(true);
  float current_x = 0.12f * getContentSize().width;
  float next_x = 0.88f * getContentSize().width;
  float planet_w = current_planets[0] ? current_planets[0]->getBoundingBox().size.width : 0;
  // The way between the planets' inner edges, shortened to 0.88 so that a gap stays at both ends.
  // For a screen 1000 wide and a planet 100 wide it is 0.88 * (760 - 100) = 580.8, and the saucer
  // runs from 209.6 to 790.4.
  float span = 0.88f * (next_x - current_x - planet_w);
  float x = getContentSize().width / 2 - span / 2 + ((c - 0.2f * float(f)) / 0.2f) * span;
  saucer->setPosition({x, ufo_area.position.y});
}

// Picks a random point over the hint desk's area, preferably outside a square in the middle. The
// first of four draws that misses the square is taken; the fourth is taken wherever it falls, so
// the loop has a fixed end.
Vec2 PlayScene::assignCoordinates() {
  platform::Rect desk = hint_desk_area.covered_rect();
  float side = kMiddleSquare * getContentSize().width;
  // The square is centred on the screen across and on the desk's area in height.
  platform::Rect middle(getContentSize().width / 2 - side / 2, desk.getMidY() - side / 2, side, side);
  Vec2 point;
  for (int draw = 0; draw < 4; ++draw) {
    point = Vec2(desk.getMinX() + chance_uniform() * desk.size.width,
                 desk.getMinY() + chance_uniform() * desk.size.height);
    if (!middle.containsPoint(point)) break;
  }
  return point;
}

void PlayScene::showNextStar() {
  if (next_star >= kStars) return;
  // The number is used up even when the picture is missing, so the next call goes on to the next
  // star.
  unsigned n = next_star++;
  platform::Sprite* star = stars[n];
  if (!star) return;
  star->setPosition(assignCoordinates());
  star->setScale(0);
  star->setOpacity(0);
  star->setVisible(true);
  // The star grows to twice its size while fading in for 0.5 s, then shrinks to its resting size
  // in 0.2 s. The sum of 0.7 s is the delay of the timer below, so a change to one needs the same
  // change to the other.
  star->runAction(platform::Sequence::create(
      platform::Spawn::create(platform::ScaleTo::create(0.5f, 2 * star_scale),
                              platform::EaseOut::create(platform::FadeIn::create(0.5f), 2)),
      platform::ScaleTo::create(0.2f, star_scale)));
  // Copied to a local because the timer's lambda captures the star and the scale, not this.
  float scale = star_scale;
  // The key carries the star's number, so the timer of one star does not share a key with that of
  // another.
  scheduleOnce(
      [star, scale](float) {
        // Drawn once for each star, so they twinkle out of step. One full cycle of fading out and
        // in takes 2 * d, from 1.4 to 3 seconds.
        float d = chance_between(0.7f, 1.5f);
        star->runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::Spawn::create(platform::ScaleTo::create(d, 0), platform::FadeOut::create(d)),
            platform::Spawn::create(platform::ScaleTo::create(d, scale),
                                    platform::EaseOut::create(platform::FadeIn::create(d), 2)))));
      },
      0.7f, "animate_star_" + std::to_string(n));
}

// --- offers ----------------------------------------------------------------

void PlayScene::check_video_offer() {
  // A blocking dialog leaves idle_time as it is, so the offer is not put back by another full
  // wait.
  if (idle_time <= kVideoIdleSeconds || has_blocking_dialog()) return;
  // Reset before the remaining tests: if one of them fails, the next try comes after another
  // kVideoIdleSeconds of idling.
  idle_time = 0;
  GameEngine* engine = get_game_engine();
  DB* db = get_db_manager();
  if (engine->isGameFinished() || no_word_shown) return;
  if (engine->get_crystalls_number() > kVideoOfferCrystals || engine->is_crystall_present_exist()) return;
  if (!isInternetAvailable() || !is_video_ready()) return;
  // The fallback is the value a refused offer stores, so a count that cannot be read is treated
  // like a refusal.
  int offers = guarded_or("getAskForWatchingNumber", int(kNoMoreVideoOffers), [db] { return db->getAskForWatchingNumber(); });
  if (offers >= int(kMaxVideoOffers)) return;
  // The offer is counted before the dialog is shown, so it counts whatever the player answers.
  guarded("updateAskForWatchingNumber", [db, offers] { db->updateAskForWatchingNumber(unsigned(offers + 1)); });
  show_video_offer(GE_STR_TOO_FEW_CRYSTALS_VIDEO, true);
}

// More than a query: when the video is not ready it asks for a preload, so a later call may
// succeed.
bool PlayScene::is_video_ready() {
  GameAdsManager* ads = get_ads_manager();
  if (!ads) return false;
  if (ads->isAdReady(AD_KIND_REWARDED_VIDEO)) return true;
  ads->preloadAd(AD_KIND_REWARDED_VIDEO);
  return false;
}

// Serves two callers. check_video_offer() passes count_no as true, and a "no" is then remembered;
// the desk's button passes false, and a "no" just closes the dialog.
void PlayScene::show_video_offer(ge_localized_strings text, bool count_no) {
  if (has_openned_dialogs()) return;
  if (!count_no) {
    // The desk's video button: a video that is not ready is never offered.
    player_acted();
    idle_time = 0;
    if (!is_video_ready()) return;
  }
  GameStringManager* strings = get_string_manager();
  const char32_t* wide = strings ? strings->get_localized_string(text, ge_cur_locale) : nullptr;
  std::u32string message = wide ? wide : U"";
  // Both the mark and its length are two characters, and just the first mark is replaced. A
  // missing text has become an empty message by now, so nothing is found in it.
  if (size_t at = message.find(U"%d"); at != std::u32string::npos) message.replace(at, 2, U"15");
  platform::Node* offer = show_dialog_y_n(
      this, "crystall-big.png", {text_item{message}}, 0.7f, 4, [this] { watch_video(); },
      [this, count_no] {
        if (count_no) {
          DB* db = get_db_manager();
          // Written to the same count that check_video_offer() reads before it makes an offer.
          guarded("updateAskForWatchingNumber", [db] { db->updateAskForWatchingNumber(kNoMoreVideoOffers); });
        }
        close_all_dialogs();
      });
  if (offer) offer->setName("video_offer");
}

void PlayScene::watch_video() {
  close_all_dialogs();
  // Logged before the test for a ready video, so the event stands for the player's yes, not for a
  // video that ran.
  if (GameLogManager* log = get_log_manager()) log->LogEvent("use_reward");
  GameAdsManager* ads = get_ads_manager();
  // Tested again, since the dialog may have been open for a while after the test that allowed it.
  if (!ads || !ads->isAdReady(AD_KIND_REWARDED_VIDEO)) return;
  // As on a phone, where the video sends the game to the background: the
  // engine and this screen stand still; the frame loop (and the video's
  // countdown) runs on.
  video_playing = true;
  get_game_engine()->on_enter_background();
  hold_scene(true);
  // The handler is in place before the video starts, so an end reported at once is not lost.
  ads->set_on_video_finished_handler([this] { video_finished(); });
  ads->showAds(AD_KIND_REWARDED_VIDEO);
}

void PlayScene::video_finished() {
  // Lets one end through for each video: a repeated report finds the flag down and must not resume
  // the engine twice.
  if (!video_playing) return;
  video_playing = false;
  if (GameAdsManager* ads = get_ads_manager()) ads->set_on_video_finished_handler({});
  // The reverse of the order in watch_video(): first the nodes run again, then the engine.
  hold_scene(false);
  get_game_engine()->on_enter_foreground();
  reset_freeze_state();
}

void PlayScene::hold_scene(bool hold) {
  // Pauses or resumes node by node over the whole walk, not just the screen itself, so actions and
  // timers set on the desk, the strip or a star are held too.
  walkInDrawingOrder([hold](platform::Node& node) {
    if (hold) {
      node.pause();
    } else {
      node.resume();
    }
  });
}

// Sells extra time. The dialog closes whatever follows; the charge, the added seconds and the used
// mark then go together, with no return between them.
void PlayScene::add_time(int crystals, int seconds) {
  close_add_time_dialog();
  idle_time = 0;
  GameEngine* engine = get_game_engine();
  // Charged only when the crystals are there at the tap: the charge clamps at 0.
  if (engine->isGameFinished() || engine->is_add_time_used() || engine->get_crystalls_number() < crystals) return;
  engine->substruct_crystalls_number(crystals);
  show_crystals();
  engine->add_seconds(seconds);
  // Shows the new time at once, without waiting for the next progress update.
  play_head->update_time(engine->get_elapsed_time());
  // From now on check_add_time_offer() makes no further offer.
  engine->set_add_time_used();
  play_head->show_add_time(false);
  if (GameLogManager* log = get_log_manager()) log->LogEvent("extra_time", {{"time", LogManager::number(seconds)}});
}

// Closing without buying sets no used mark and does not hide the offer's button.
void PlayScene::add_time_closed() {
  close_add_time_dialog();
  player_acted();
  idle_time = 0;
}

// --- rating mode -----------------------------------------------------------

void PlayScene::open_rating() {
  // The play button is visible on the pause screen, so rating can be opened from there and not
  // while a word is being guessed.
  if (has_openned_dialogs() || !play_button->isVisible()) return;
  reset_freeze_state();
  player_acted();
  idle_time = 0;
  show_rate_hint_mode();
}

// Trades the pause screen's buttons, planets and saucer for the rating's own, and slides the desk
// in from two widths to the right. close_rate_hint_mode() undoes each of these steps, so the two
// must be kept in line.
void PlayScene::show_rate_hint_mode() {
  play_effect(kTaskChangeSound);
  play_button->setVisible(false);
  alien_button->setVisible(false);
  hide_planets();
  saucer->setVisible(false);
  send_button->setVisible(true);
  close_button->setVisible(true);
  hint_desk->setVisible(true);
  hint_desk->set_rate_mode(true);
  move_desk_in_from(2);
  rate_descr_dialog->setVisible(true);
}

// Leaves the rating without a report; send_rating() is the way out that sends one.
void PlayScene::close_rating() {
  reset_freeze_state();
  play_effect(kTaskChangeSound);
  close_rate_hint_mode();
  player_acted();
  idle_time = 0;
}

void PlayScene::send_rating() {
  reset_freeze_state();
  play_effect(kTaskChangeSound);
  idle_time = 0;
  player_acted();
  GameEngine* engine = get_game_engine();
  unsigned shown = 0;
  // The comparison result counts as 0 or 1, so this is the number of the four hints on show.
  for (unsigned slot = 0; slot < 4; ++slot) shown += GameEngine::is_hint_shown(engine->get_hints_status(), slot);
  // The report reads word:shown=bad hints. For the word "cat" with 3 hints shown and the bad hints
  // a and b it is "cat:3=a,b"; with none marked it ends at the equals sign.
  std::string report = to_utf8(engine->get_cur_word()) + ":" + std::to_string(shown) + "=";
  // Read while the desk is still in rate mode, which close_rate_hint_mode() switches off below.
  std::vector<std::string> bad = hint_desk->get_bad_hints();
  for (size_t i = 0; i < bad.size(); ++i) report += (i ? "," : "") + bad[i];
  if (GameLogManager* log = get_log_manager())
    log->LogEvent("bad_hint", {{std::string(get_locale_name(ge_cur_locale)) + "_word", report}});
  if (GameServicesManager* services = get_services_manager()) services->unlock_achievement(ach_volunteer);
  close_rate_hint_mode();
  float width = message_desk->getBoundingBox().size.width;
  // Stops a thank-you still on its way from an earlier rating, so that two sequences do not move
  // the desk at once.
  message_desk->stopAllActions();
  message_desk->show(TextMessageDesk::msg_thank_you);
  message_desk->setVisible(true);
  message_desk->setPosition(message_desk_home - Vec2(1.1f * width, 0));
  // The first second of waiting covers the hint desk's way out. The message then slides in from
  // the left for 1 s, rests 1.6 s and leaves to the right in 1 s, 4.6 s in all.
  message_desk->runAction(platform::Sequence::create(
      platform::DelayTime::create(1), platform::MoveTo::create(1, message_desk_home), platform::DelayTime::create(1.6f),
      platform::MoveTo::create(1, message_desk_home + Vec2(1.1f * width, 0)), platform::CallFunc::create([this] {
        message_desk->hide();
        message_desk->setVisible(false);
      })));
}

void PlayScene::close_rate_hint_mode() {
  send_button->setVisible(false);
  close_button->setVisible(false);
  hint_desk->setVisible(true);
  hint_desk->set_rate_mode(false);
  rate_descr_dialog->setVisible(false);
  // The slide-in may still be running. move_desk_out() moves by a distance, not to a place, so the
  // desk is stopped and put home first.
  hint_desk->stopAllActions();
  hint_desk->setPosition(hint_desk_home);
  move_desk_out();
  // The desk leaves first; the pause screen comes back at once, since
  // nothing there waits for it.
  play_button->setVisible(true);
  alien_button->setVisible(true);
  // Chooses the planet pair again from the engine's time and places the saucer before it is made
  // visible.
  show_planets();
  saucer->setVisible(true);
}

// --- screen sleep ----------------------------------------------------------

void PlayScene::check_screen(float) {
  // Each tick raises screen_idle and player_acted() lowers it, so the screen is released at the
  // first tick that finds no action since the one before. After a last action that takes between
  // one and two intervals.
  if (screen_idle && !screen_released) {
    keepScreenOFF();
    screen_released = true;
  }
  screen_idle = true;
}

void PlayScene::player_acted() {
  screen_idle = false;
  // A screen let go to sleep is kept on again once the player is back.
  if (screen_released) {
    keepScreenON();
    screen_released = false;
  }
}

// --- entering --------------------------------------------------------------

void PlayScene::sign_in_if_wished() {
  GameServicesManager* services = get_services_manager();
  DB* db = get_db_manager();
  if (!services || services->is_signed_in()) return;
  // The fallback of true means that a store that cannot be read leads to no sign-in.
  bool wish_stored = guarded_or("hasNeedSignInState", true, [db] { return db->hasNeedSignInState(); });
  int words = guarded_or("getWordsCount", 0, [db] { return db->getWordsCount(); });
  // Signs in unasked from the 21st guessed word on, and just when no earlier wish is stored.
  if (!wish_stored && words > 20 && isInternetAvailable()) services->sign_in();
}

// Adds up the gaps between entries until they make a week; a gap of more than two days starts the
// sum afresh. With an entry every 24 hours the eighth one completes seven gaps, 604,800,000 ms.
// The sums are stored on each call with services present, even after the unlock.
bool PlayScene::check_for_funny_week_ach() {
  DB* db = get_db_manager();
  GameServicesManager* services = get_services_manager();
  if (!services) return false;
  uint64_t now = wall_clock_ms();
  uint64_t last = 0, gaps = 0;
  // False on the first entry or for an unreadable date. The gap is then 0 and the test below
  // refuses the achievement.
  bool had_last = read_ms(guarded_or("getDateLastLaunch", std::string(), [db] { return db->getDateLastLaunch(); }), last);
  read_ms(guarded_or("getLaunchDaysDeltaTime", std::string(), [db] { return db->getLaunchDaysDeltaTime(); }), gaps);
  // A clock put back counts as no gap.
  uint64_t gap = had_last && now > last ? now - last : 0;
  // A gap of exactly two days still counts.
  gaps = gap > kTwoDaysMs ? 0 : gaps + gap;
  std::string now_text = std::to_string(now), gaps_text = std::to_string(gaps);
  // The new time is stored even when the clock was put back, so the next gap is measured from the
  // clock as it now stands.
  guarded("updateDateLastLaunch", [db, &now_text] { db->updateDateLastLaunch(now_text.c_str()); });
  guarded("updateLaunchDaysDeltaTime", [db, &gaps_text] { db->updateLaunchDaysDeltaTime(gaps_text.c_str()); });
  if (!had_last || gap > kTwoDaysMs || gaps < kWeekMs || services->is_achievement_unlocked(ach_funny_week))
    return false;
  services->unlock_achievement(ach_funny_week);
  return true;
}

bool PlayScene::check_for_traveller_ach() {
  DB* db = get_db_manager();
  GameServicesManager* services = get_services_manager();
  if (!services || services->is_achievement_unlocked(ach_traveler)) return false;
  uint64_t first = 0;
  if (!read_ms(guarded_or("getDateFirstLaunch", std::string(), [db] { return db->getDateFirstLaunch(); }), first))
    return false;
  uint64_t now = wall_clock_ms();
  // The order matters: with unsigned times, now - first would wrap to a huge span if the clock
  // stood before the first launch, and the month would seem to have passed.
  if (now < first || now - first < kMonthMs) return false;
  services->unlock_achievement(ach_traveler);
  return true;
}

void PlayScene::check_achievements_on_entry() {
  // The first unlock ends the call, so one entry brings at most one achievement; the others get
  // their turn on a later entry.
  if (check_for_funny_week_ach() || check_for_traveller_ach()) return;
  DB* db = get_db_manager();
  GameServicesManager* services = get_services_manager();
  int visits = guarded_or("getScenesVisitsState", 0, [db] { return db->getScenesVisitsState(); });
  // All bits of the mask must be set; other bits in the state make no difference.
  if (services && (visits & kAllScenesVisited) == kAllScenesVisited) services->unlock_achievement(ach_researcher);
}
