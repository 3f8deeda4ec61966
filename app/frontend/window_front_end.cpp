/*
 * Runs the game in an SDL window: Open brings up the libraries, window, renderer and painters, and
 * Run repeats Frame until the window closes or the game asks to quit. Each Frame feeds queued SDL
 * events to the widgets, steps the game, then computes the layout and paints it. Layout units and
 * window pixels differ by scale_: mouse positions are divided by it on the way in, and the Push
 * methods multiply by it to queue input as a player would make it. Widgets held between events are
 * raw pointers, so the layout is computed anew and lost ones dropped before they are used again.
 */
#include "app/frontend/window_front_end.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "app/frontend/font_locator.h"
#include "app/frontend/frame_step.h"
#include "app/frontend/text_painter.h"
#include "app/frontend/widget_painter.h"
#include "platform/engine/button.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/input_field.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_auto_flush.h"
#include "platform/engine/resources.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"

namespace frontend {

namespace {

constexpr float kWheelStep = 48;      // screen units per wheel notch
constexpr double kLongestFrame = 0.25;  // a stall (a dragged window) is not a time jump

// Starts SDL's video; false (and why) when there is no display a player could see.
bool StartVideo(std::string& why) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    why = std::string("no display: ") + SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  // These drivers start without error but show no window, so success of SDL_Init alone is not
  // enough. SDL is shut down again here, so a caller has nothing to undo after a false.
  if (name == "offscreen" || name == "dummy") {
    why = "no display: SDL's " + std::string(name) + " video driver shows nothing";
    SDL_Quit();
    return false;
  }
  return true;
}

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the byte that starts the last character.
// For an "a" and a three-byte syllable, 4 bytes in all, it passes 3 and 2 and returns 1. An empty
// text gives 0.
std::size_t LastCharStart(const std::string& text) {
  std::size_t i = text.size();
  while (i > 0) {
    --i;
    if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) break;
  }
  return i;
}

}  // namespace

// What lives between events and frames. The raw widget pointers are not owned, and ForgetGone
// clears them once their widget has left the layout.
struct WindowFrontEnd::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextPainter> text;
  // Holds a reference to the text painter above, so it must go first.
  std::unique_ptr<WidgetPainter> painter;
  // The three flags record which libraries Open got up, so the destructor shuts down only those
  // after a failed start.
  bool sdl_up = false;
  bool ttf_up = false;
  bool img_up = false;
  EditState edit;
  // The same field as edit.field, but open to change. The two are set and cleared together.
  engine::InputField* focused = nullptr;
  // The widget under the last button press; a click counts only if the release hits it again.
  engine::Widget* pressed = nullptr;
  engine::ScrollView* dragging = nullptr;
  // True while a drag that began on an empty spot outside any scroll view moves the whole page.
  bool dragging_page = false;
  std::string scene;  // a new scene starts at the top of its page
  // The height of the last drag step, so each motion scrolls only by what is new.
  float drag_y = 0;
  // The last known pointer position, in layout units. Wheel events are aimed with it.
  float mouse_x = 0;
  float mouse_y = 0;
  engine::ScreenResolution resolution;
};

WindowFrontEnd::WindowFrontEnd(engine::Game& game, WindowOptions options)
    : game_(game), options_(std::move(options)), impl_(std::make_unique<Impl>()) {}

// The order matters: the painter uses the text painter, both hold textures of the renderer, and
// the renderer belongs to the window. The libraries go last, when nothing made with them is left.
WindowFrontEnd::~WindowFrontEnd() {
  impl_->painter.reset();
  impl_->text.reset();
  if (impl_->renderer != nullptr) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window != nullptr) SDL_DestroyWindow(impl_->window);
  if (impl_->ttf_up) TTF_Quit();
  if (impl_->img_up) IMG_Quit();
  if (impl_->sdl_up) SDL_Quit();
}

// A trial start that leaves nothing running. It belongs before Open, because SDL_Quit shuts down
// all of SDL, including what an open window uses.
bool WindowFrontEnd::CanOpen(std::string& why) {
  if (!FindKoreanFont()) {
    why = "no Korean font found (install fonts-nanum or set GAME_FONT)";
    return false;
  }
  if (!StartVideo(why)) return false;
  SDL_Quit();
  return true;
}

// On any failure error_ holds the reason and the steps already done stay up; the destructor undoes
// them. That is why each flag is set right after its library starts.
bool WindowFrontEnd::Open() {
  if (options_.font.empty()) {
    auto found = FindKoreanFont();
    if (!found) {
      error_ = "no Korean font found (install fonts-nanum or set GAME_FONT)";
      return false;
    }
    options_.font = *found;
  }
  if (!StartVideo(error_)) return false;
  impl_->sdl_up = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error_ = std::string("picture library: ") + IMG_GetError();
    return false;
  }
  impl_->img_up = true;
  if (TTF_Init() != 0) {
    error_ = std::string("font library: ") + TTF_GetError();
    return false;
  }
  impl_->ttf_up = true;

  const auto& device = game_.Service<engine::Device>();
  impl_->resolution = device.Resolution();
  engine::LayoutOptions layout;
  // Without a usable device resolution the layout keeps its default screen size.
  if (impl_->resolution.width > 0 && impl_->resolution.height > 0) {
    layout.screen_width = static_cast<float>(impl_->resolution.width);
    layout.screen_height = static_cast<float>(impl_->resolution.height);
  }
  layout_ = engine::Layout(layout);

  // Scaled down, never up, to fit the usable part of the display.
  SDL_Rect usable{0, 0, 0, 0};
  scale_ = 1;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // The 40 leaves room in height beyond the drawn area. A 1080x1920 screen on a usable 1920x1000
    // gives the smallest of 1, 1.78 and 960/1920, so 0.5 and a window of 540x960.
    scale_ = std::min({1.0F, static_cast<float>(usable.w) / layout.screen_width,
                       static_cast<float>(usable.h - 40) / layout.screen_height});
    // The lower bound keeps the scale above zero, which the mouse code divides by, even where the
    // usable height is 40 or less.
    scale_ = std::max(scale_, 0.25F);
  }
  const Uint32 flags = options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(layout.screen_width * scale_),
                                   static_cast<int>(layout.screen_height * scale_), flags);
  if (impl_->window == nullptr) {
    error_ = std::string("window: ") + SDL_GetError();
    return false;
  }
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
  // If SDL's own choice of renderer fails, drawing in software is still tried.
  if (impl_->renderer == nullptr) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (impl_->renderer == nullptr) {
    error_ = std::string("renderer: ") + SDL_GetError();
    return false;
  }
  // From here on the painters draw in layout units and SDL turns them into pixels.
  SDL_RenderSetScale(impl_->renderer, scale_, scale_);
  impl_->text = std::make_unique<TextPainter>(impl_->renderer, options_.font, FindFallbackFont().value_or(""));
  if (!impl_->text->Ok()) {
    error_ = "font does not open: " + options_.font.string();
    return false;
  }
  // The resources may be absent; the painter then draws placeholders for the sprites.
  impl_->painter = std::make_unique<WidgetPainter>(impl_->renderer, *impl_->text,
                                                   game_.FindService<engine::Resources>());
  // Text input stays on: stopping it would drop typing still queued when the
  // focus moves from one field to the next. Text with no field focused is ignored.
  SDL_StartTextInput();
  layout_.Compute(game_.Ui());
  return true;
}

// False means there is no further frame to run. The check is repeated after the events, since one
// of them may have closed the window, and the game is not stepped after that. Events that wait for
// a scene to start stay in SDL's queue.
bool WindowFrontEnd::Frame(double real_seconds) {
  if (closed_ || impl_->renderer == nullptr) return false;
  // Input waits while a new scene has not started: the player has not seen it.
  if (!AwaitingStart(game_)) HandleEvents();
  if (closed_) return false;
  StepFrame(game_, real_seconds);
  Draw();
  SDL_RenderPresent(impl_->renderer);
  return !game_.Service<engine::Device>().QuitRequested();
}

void WindowFrontEnd::Run() {
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (true) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = std::min(kLongestFrame, static_cast<double>(now - last) / ticks);
    last = now;
    if (!Frame(dt)) break;
    const double budget = 1.0 / game_.TargetFrameRate();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
    // The wait fills up the frame's share: at 60 frames a second, with 4 ms spent, 12.67 ms remain
    // and the cast waits 12. A frame over its budget goes on at once.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
}

void WindowFrontEnd::Draw() {
  // The scroll is reset before the layout is computed, so the first picture of a new scene is
  // already at its top.
  if (game_.CurrentSceneName() != impl_->scene) {
    impl_->scene = game_.CurrentSceneName();
    layout_.SetPageScroll(0);
  }
  layout_.Compute(game_.Ui());
  // Runs after the layout is computed, so the painter does not get an edit state for a field that
  // has left the screen.
  ForgetGone();
  impl_->painter->Draw(layout_, impl_->edit);
}

// Compares addresses only and never looks into the widget, so it may be asked about one that no
// longer exists.
bool WindowFrontEnd::OnScreen(const engine::Widget* widget) const {
  return std::any_of(layout_.Items().begin(), layout_.Items().end(),
                     [widget](const auto& item) { return item.widget == widget; });
}

void WindowFrontEnd::ForgetGone() {
  // A widget held from an earlier event may be gone (a scene change, a closed
  // panel): it is only compared by address until found on the screen again.
  if (impl_->focused != nullptr && !OnScreen(impl_->focused)) {
    impl_->focused = nullptr;
    impl_->edit = {};
  }
  if (impl_->pressed != nullptr && !OnScreen(impl_->pressed)) impl_->pressed = nullptr;
  if (impl_->dragging != nullptr && !OnScreen(impl_->dragging)) impl_->dragging = nullptr;
}

void WindowFrontEnd::HandleEvents() {
  SDL_Event e;
  while (!closed_ && SDL_PollEvent(&e) != 0) {
    // Handlers may change the screen: every input meets the screen as it is now.
    layout_.Compute(game_.Ui());
    ForgetGone();
    switch (e.type) {
      case SDL_QUIT:
        // Closing ends the loop as well, so events behind this one are not handled.
        Close();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) Close();
        // The app going to the background is a pause: what is played so far is written now.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          engine::FlushPrefsNow(game_);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          Tap(static_cast<float>(e.button.x) / scale_, static_cast<float>(e.button.y) / scale_,
              e.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      case SDL_MOUSEMOTION:
        impl_->mouse_x = static_cast<float>(e.motion.x) / scale_;
        impl_->mouse_y = static_cast<float>(e.motion.y) / scale_;
        if ((e.motion.state & SDL_BUTTON_LMASK) != 0) Drag(impl_->mouse_x, impl_->mouse_y);
        break;
      case SDL_MOUSEWHEEL: {
        auto* view = dynamic_cast<engine::ScrollView*>(layout_.ScrollViewAt(impl_->mouse_x, impl_->mouse_y));
        // A view whose content fits does not move, and the page behind it does not move either;
        // the page scrolls only where there is no view under the pointer.
        const auto view_rect = view != nullptr ? layout_.RectOf(*view) : std::nullopt;
        const auto content = view != nullptr ? layout_.RectOf(view->Content()) : std::nullopt;
        if (view_rect && content && content->height > view_rect->height) {
          // The scroll position is a share of the hidden height. With content 800 high in a view
          // of 500 the overflow is 300, so one notch of 48 moves it by 0.16. The page scroll is in
          // layout units and runs the other way, hence the minus below.
          const float overflow = content->height - view_rect->height;
          view->SetScrollPosition(view->ScrollPosition() + static_cast<float>(e.wheel.y) * kWheelStep / overflow);
        } else if (view == nullptr) {
          layout_.SetPageScroll(layout_.PageScroll() - static_cast<float>(e.wheel.y) * kWheelStep);
        }
        break;
      }
      case SDL_TEXTEDITING:
        // Each editing event replaces the whole composition. It is only shown, and does not enter
        // the field's text until it arrives as text input.
        if (impl_->focused != nullptr) impl_->edit.composition = e.edit.text;
        break;
      case SDL_TEXTINPUT:
        if (impl_->focused != nullptr) {
          // The committed text takes the place of the composition, so leaving it would show the
          // characters twice.
          impl_->edit.composition.clear();
          impl_->focused->SetText(impl_->focused->GetText() + e.text.text);
        }
        break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
            // While a field is edited, Escape only leaves the field; the next press goes back.
            if (impl_->focused != nullptr) {
              EndEdit();
            } else {
              game_.Service<engine::Device>().PressBack();
            }
            break;
          case SDLK_AC_BACK:
            game_.Service<engine::Device>().PressBack();
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
          case SDLK_TAB:
            EndEdit();
            break;
          case SDLK_BACKSPACE:
            // During a composition Backspace belongs to the input method, so the field's finished
            // text is left alone.
            if (impl_->focused != nullptr && impl_->edit.composition.empty()) {
              std::string text = impl_->focused->GetText();
              if (!text.empty()) {
                text.erase(LastCharStart(text));
                impl_->focused->SetText(std::move(text));
              }
            }
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

// Handles both halves of a tap, in layout units. The press notes the widget or starts a drag, and
// the release decides whether it was a click. Both rely on the layout that HandleEvents has just
// computed.
void WindowFrontEnd::Tap(float x, float y, bool down) {
  engine::Widget* hit = layout_.HitTest(x, y);
  impl_->mouse_x = x;
  impl_->mouse_y = y;
  if (down) {
    impl_->pressed = hit;
    impl_->dragging = nullptr;
    // Scrolling by drag starts only where no widget takes the hit. The innermost choice is the
    // scroll view there, and without one the page moves.
    if (hit == nullptr) {
      impl_->dragging = dynamic_cast<engine::ScrollView*>(layout_.ScrollViewAt(x, y));
      impl_->dragging_page = impl_->dragging == nullptr;
      impl_->drag_y = y;
    }
    // A slider jumps to the touched place at once, without waiting for a motion.
    if (dynamic_cast<engine::Slider*>(hit) != nullptr) Drag(x, y);
    if (auto* button = dynamic_cast<engine::Button*>(hit)) button->Press();
    return;
  }
  engine::Widget* pressed = impl_->pressed;
  // Cleared before any handler runs, so the release is used up even when a handler changes the
  // screen.
  impl_->pressed = nullptr;
  // A hold ends wherever the finger comes up.
  if (auto* button = dynamic_cast<engine::Button*>(pressed)) button->Release();
  impl_->dragging = nullptr;
  impl_->dragging_page = false;
  if (hit == nullptr && pressed == nullptr) {
    EndEdit();
    // A tap on a link of a text (a chat line's item or guild).
    engine::Text* text = layout_.LinkTextAt(x, y);
    if (text == nullptr || impl_->painter == nullptr) return;
    if (auto link = impl_->painter->LinkAt(*text, x, y)) text->ClickLink(*link);
    return;
  }
  // The finger came up on something else than it went down on, so nothing is clicked. Only a
  // release on an empty spot also ends the edit.
  if (hit == nullptr || hit != pressed) {
    if (hit == nullptr) EndEdit();
    return;
  }
  if (auto* input = dynamic_cast<engine::InputField*>(hit)) {
    Focus(input);
    return;
  }
  // The edit ends before the click, so a button's handler finds the typed text already handed
  // over.
  EndEdit();
  layout_.Compute(game_.Ui());
  // The edit's end-handlers may have changed the screen under the tap.
  hit = layout_.HitTest(x, y);
  // Only the address is compared, so a button that the end of the edit removed or covered is not
  // clicked.
  if (hit != pressed) return;
  if (auto* button = dynamic_cast<engine::Button*>(hit)) {
    button->Click();
  } else if (auto* toggle = dynamic_cast<engine::Toggle*>(hit)) {
    toggle->Click();
  }
}

// A pressed slider takes the drag before any scrolling is considered.
void WindowFrontEnd::Drag(float x, float y) {
  if (auto* slider = dynamic_cast<engine::Slider*>(impl_->pressed)) {
    // The 8 at each end matches the drawn track, and a slider no wider than both margins has no
    // track to divide by. With x 100 and width 216, a finger at 158 gives (158 - 100 - 8) / 200 =
    // 0.25, which on a range of 0 to 10 is 2.5.
    if (auto rect = layout_.RectOf(*slider); rect && rect->width > 16) {
      const float t = std::clamp((x - rect->x - 8) / (rect->width - 16), 0.0F, 1.0F);
      slider->Drag(slider->Min() + t * (slider->Max() - slider->Min()));
    }
    return;
  }
  if (engine::ScrollView* view = impl_->dragging) {
    const auto view_rect = layout_.RectOf(*view);
    const auto content = layout_.RectOf(view->Content());
    if (view_rect && content && content->height > view_rect->height) {
      const float overflow = content->height - view_rect->height;
      // The content follows the finger: 30 down with an overflow of 300 adds 0.1 to the position.
      view->SetScrollPosition(view->ScrollPosition() + (y - impl_->drag_y) / overflow);
    }
    impl_->drag_y = y;
  } else if (impl_->dragging_page) {
    layout_.SetPageScroll(layout_.PageScroll() - (y - impl_->drag_y));
    impl_->drag_y = y;
  }
}

void WindowFrontEnd::Focus(engine::Widget* widget) {
  auto* input = dynamic_cast<engine::InputField*>(widget);
  // Tapping the field already being edited must not end the edit, or its handlers would run in the
  // middle of typing.
  if (input == impl_->focused) return;
  EndEdit();
  // The last field's end-of-edit handlers may have taken this one away.
  layout_.Compute(game_.Ui());
  if (input == nullptr || !OnScreen(input) || !input->Interactable()) return;
  impl_->focused = input;
  impl_->edit = EditState{input, {}};
  if (auto rect = layout_.RectOf(*input)) {
    // SDL expects window pixels here, so the layout rect is scaled. The input method uses it to
    // place its own window near the field.
    const SDL_Rect area{static_cast<int>(rect->x * scale_), static_cast<int>(rect->y * scale_),
                        static_cast<int>(rect->width * scale_), static_cast<int>(rect->height * scale_)};
    SDL_SetTextInputRect(&area);
  }
}

// Does nothing without a focused field, so callers need not check.
void WindowFrontEnd::EndEdit() {
  engine::InputField* field = impl_->focused;
  if (field == nullptr) return;
  // The focus is dropped before the handlers run, so a handler that leads back here finds no field
  // and the edit does not end twice.
  impl_->focused = nullptr;
  impl_->edit = {};
  // Leaving the field: the end-of-edit handlers see the final text.
  field->Type(field->GetText());
}

// The order lets everything reach the disk: the open edit is handed over, then the closing
// callback runs, and only then are the prefs flushed with what both have changed. A second call
// after that returns at once.
void WindowFrontEnd::Close() {
  if (closed_) return;
  EndEdit();
  if (on_close_) game_.Dispatch(on_close_);
  if (auto* prefs = game_.FindService<engine::Prefs>()) prefs->Flush();
  closed_ = true;
}

// Only queues the events; a later Frame handles them on the same path as real ones. The motion
// comes first, as it would with a real mouse, and carries no held button, so it drags nothing.
// Positions are cut to whole pixels: at scale 0.5, 101 becomes pixel 50 and is read back as 100.
void WindowFrontEnd::PushClick(float x, float y) {
  const Uint32 id = impl_->window != nullptr ? SDL_GetWindowID(impl_->window) : 0;
  const auto px = static_cast<Sint32>(x * scale_);
  const auto py = static_cast<Sint32>(y * scale_);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = id;
  motion.motion.x = px;
  motion.motion.y = py;
  SDL_PushEvent(&motion);
  for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = id;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = px;
    e.button.y = py;
    SDL_PushEvent(&e);
  }
}

void WindowFrontEnd::PushWheel(float x, float y, int steps) const {
  SDL_Event motion{};
  // The wheel handler aims by the last pointer position, so the motion has to be queued before the
  // wheel event.
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = static_cast<Sint32>(x * scale_);
  motion.motion.y = static_cast<Sint32>(y * scale_);
  SDL_PushEvent(&motion);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = steps;
  SDL_PushEvent(&e);
}

void WindowFrontEnd::PushText(std::string_view utf8) {
  // An event holds a few characters; longer text comes in pieces, never splitting one.
  constexpr std::size_t kRoom = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
  while (!utf8.empty()) {
    // A piece takes up to 31 bytes, one less than SDL's buffer for the closing zero, then backs
    // off to the start of a character. Fifteen syllables of three bytes, 45 in all, would be cut
    // at 31, inside the eleventh; n drops to 30, and the other 15 bytes follow in a second event.
    std::size_t n = std::min(kRoom, utf8.size());
    while (n < utf8.size() && n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0U) == 0x80U) --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, utf8.data(), n);
    e.text.text[n] = '\0';
    SDL_PushEvent(&e);
    utf8.remove_prefix(n);
  }
}

void WindowFrontEnd::PushKey(Key key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  switch (key) {
    case Key::kEscape: e.key.keysym.sym = SDLK_ESCAPE; break;
    case Key::kReturn: e.key.keysym.sym = SDLK_RETURN; break;
    case Key::kBackspace: e.key.keysym.sym = SDLK_BACKSPACE; break;
    case Key::kTab: e.key.keysym.sym = SDLK_TAB; break;
  }
  SDL_PushEvent(&e);
}

// Takes the same way as a real quit, so the edit, the callback and the prefs are dealt with by
// Close.
void WindowFrontEnd::PushClose() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

bool WindowFrontEnd::SaveScreenshot(const std::filesystem::path& path) {
  if (impl_->renderer == nullptr) return false;
  // The picture is drawn afresh and read before it is presented, because the contents of the back
  // buffer are not defined after presenting.
  Draw();
  int w = 0;
  int h = 0;
  // The size is in real pixels, not layout units, so a scaled-down window gives a smaller picture.
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) return false;
  // The surface and the read use the same pixel format, so the bytes need no conversion. A failed
  // read skips the saving.
  bool ok = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  SDL_RenderPresent(impl_->renderer);
  return ok;
}

// Before Open has made the painter this is an empty set, not an error; the same goes for the texts
// below.
std::set<std::string> WindowFrontEnd::MissingPictures() const {
  return impl_->painter != nullptr ? impl_->painter->MissingPictures() : std::set<std::string>{};
}

std::vector<std::string> WindowFrontEnd::OverflowingTexts() const {
  return impl_->painter != nullptr ? impl_->painter->OverflowingTexts() : std::vector<std::string>{};
}

bool WindowFrontEnd::FontProvides(std::string_view utf8) {
  return impl_->text != nullptr && impl_->text->Provides(utf8);
}

}  // namespace frontend
