/*
 * Asks the player about personalised ads and stores the answer. check_for_gdpr_dialog decides
 * first: it stops if the store has no open question, asks the player if the device's state demands
 * it, and otherwise stores the answer that state implies. The dialog's two buttons end in the same
 * store_answer, so both ways settle the question alike.
 */
#include "service_screens/dialog_gdpr.h"

#include "base/registry.h"
#include "managers/device_utils.h"
#include "platform/base/create.h"
#include "platform/runtime/device.h"
#include "platform/scene/draw_node.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "text/game_string_manager.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/game_message_box.h"
#include "ui/localized_text.h"

namespace {

constexpr float kAspect = 1.3f;
const platform::Color4B kShade(0, 0, 0, 112);
constexpr modal_place kPlace{0.5f, 0.5f, 0.86f, 0.8f};  // on every screen
const platform::Color4B kBoxFill(91, 160, 213, 255);
const platform::Color4B kExplanationColour(10, 20, 31, 255);
const platform::Color4B kQuestionColour(137, 3, 0, 255);
const platform::Color4B kLinkPressed(149, 186, 189, 255);
const platform::Color4B kAnswerPressed(253, 200, 73, 255);
const platform::Color4F kPlateColour(platform::Color4B(39, 88, 38, 255));
// Makes a plate 2.3 x 0.036 = 0.083 of the dialog's height. Around the centres 0.34 and 0.22 that
// leaves a gap of about 0.037 between the two plates.
constexpr float kPlateHeight = 2.3f;  // of the answer's area
constexpr unsigned kPressedSound = 1;
constexpr int kFont = 0;

// Host answers: ask, or the consent the device already holds.
constexpr int kMustAsk = 3;
constexpr int kAllowed = 1;
constexpr int kAllowedToo = 4;

// The choice is written before the question is marked as settled, so a stop between the two writes
// leaves the question open. Without a store nothing is written.
void store_answer(bool allowed) {
  DB* store = get_db_manager();
  if (!store) {
    game_log("consent: no store for the answer");
    return;
  }
  guarded("updatePersonalADAllowedState", [&] { store->updatePersonalADAllowedState(allowed); });
  guarded("updateNeedAskForGDPRState", [&] { store->updateNeedAskForGDPRState(); });
}

platform::Label* add_text(Dialog_GDPR* dialog, const char* name, unsigned text_id, const platform::Color4B& colour,
                          const node_area& area) {
  platform::Label* label =
      add_label(dialog, localized_utf8(text_id), kFont, colour, area, platform::TextAlignment::Center, 1);
  if (label) label->setName(name);
  return label;
}

// The hit rectangle of a link: `below` and `height` in heights of its box.
TextButtonListener::HitRect taller(float below, float height) {
  // The width stays as it is. For a box at y 100 with height 20, taller(0.5, 2) gives 90 to 130,
  // half a height more on either side, and taller(1, 3) gives 80 to 140, a whole one.
  return [below, height](const platform::Rect& box) {
    return platform::Rect(box.origin.x, box.origin.y - below * box.size.height, box.size.width,
                          height * box.size.height);
  };
}

void add_plate(platform::DrawNode* plates, const node_area& area) {
  // The area's position is its centre, so the plate reaches half its size to each side.
  platform::Vec2 half(area.size.width / 2, kPlateHeight * area.size.height / 2);
  plates->drawSolidRect(area.position - half, area.position + half, kPlateColour);
}

void add_answer(Dialog_GDPR* dialog, const char* name, unsigned text_id, const node_area& area, bool allowed,
                const std::function<void()>& on_close) {
  platform::Label* label = add_text(dialog, name, text_id, platform::Color4B::WHITE, area);
  if (!label) return;
  make_one_state_text_button(
      label, kAnswerPressed,
      [allowed, on_close] {
        // Stored before on_close runs, so the choice is written by the time the dialog closes.
        store_answer(allowed);
        if (on_close) on_close();
      },
      kPressedSound, taller(0.5f, 2));
}

void open_policy_page() {
  GameStringManager* strings = get_string_manager();
  if (strings) platform::Device::openURL(strings->getPolicyLink());
}

}  // namespace

Dialog_GDPR* Dialog_GDPR::create_dialog(const node_area& area, std::function<void()> on_close) {
  return platform::createAndInit<Dialog_GDPR>(area, std::move(on_close));
}

bool Dialog_GDPR::init(const node_area& area, std::function<void()> on_close) {
  if (!platform::Node::init()) return false;
  setName("Dialog_GDPR");
  fit_area_with_aspect(this, area, kAspect);
  node_area whole(this, 0.5f, 0.5f, 1, 1);
  // Added first, so that the texts and plates that follow are drawn over it.
  auto* box = add_node(this, GameMessageBox::create(whole, false, platform::Color4F(kBoxFill)), ss_fit, whole, true);
  if (!box) return false;
  box->setName("box");

  add_text(this, "question", GE_STR_TAILOR_ADS, kQuestionColour, node_area(this, 0.5f, 0.49f, 0.88f, 0.051f));
  add_text(this, "explanation", GE_STR_ADS_EXPLAINED, kExplanationColour, node_area(this, 0.5f, 0.82f, 0.88f, 0.03f));
  if (platform::Label* link = add_text(this, "privacy_link", GE_STR_LEARN_DATA_USE, platform::Color4B::WHITE,
                                       node_area(this, 0.5f, 0.61f, 0.88f, 0.034f)))
    make_one_state_text_button(link, kLinkPressed, open_policy_page, kPressedSound, taller(1, 3));

  node_area yes_area(this, 0.5f, 0.34f, 0.88f, 0.036f);
  node_area no_area(this, 0.5f, 0.22f, 0.88f, 0.036f);
  auto* plates = platform::DrawNode::create();
  if (!plates) return false;
  plates->setName("plates");
  const platform::Size& size = getContentSize();
  // Same size and centre as the dialog, so the answers' areas, measured in the dialog, can be
  // drawn here without conversion.
  plates->setContentSize(size);
  plates->setAnchorPoint({0.5f, 0.5f});
  plates->setPosition(size.width / 2, size.height / 2);
  add_plate(plates, yes_area);
  add_plate(plates, no_area);
  // Added before the answers, so their labels are drawn on top of the plates.
  addChild(plates);

  add_answer(this, "yes", GE_STR_ADS_YES, yes_area, true, on_close);
  add_answer(this, "no", GE_STR_ADS_NO, no_area, false, on_close);
  return true;
}

platform::Node* show_dialog_gdpr(DialogHost* scene, std::function<void()> on_close) {
  // The function refers to the local on_close and moves it out, so it has to run before this call
  // returns, and only its first run would get the callback.
  platform::Node* overlay = show_modal_dialog(scene, kShade, kPlace, kPlace, [&](const node_area& area) {
    return Dialog_GDPR::create_dialog(area, std::move(on_close));
  });
  if (overlay) overlay->setName("overlay");
  return overlay;
}

platform::Node* check_for_gdpr_dialog(DialogHost* scene) {
  DB* store = get_db_manager();
  // A failed read counts as false, so the player is not asked then and nothing is stored.
  if (!store || !guarded_or("getNeedAskForGDPRState", false, [&] { return store->getNeedAskForGDPRState(); }))
    return nullptr;
  int state = getPersonalAdState();
  if (state == kMustAsk) {
    // Only asking needs a scene; the other states are settled without one.
    if (!scene) return nullptr;
    return show_dialog_gdpr(scene, [scene] { scene->close_all_dialogs(); });
  }
  // State 1 or 4 stores true, and for example 2 stores false. The question is then settled, so the
  // next check returns before it reads the state.
  store_answer(state == kAllowed || state == kAllowedToo);
  return nullptr;
}
