/*
 * Forwards an object's timed calls and sequences to its game's timers and sequencer, passing the
 * object itself as the owner. Without a game the calls do nothing or report false or zero, except
 * GetGame, which throws. New work is refused once the object is destroyed, while cancelling and
 * querying still go through.
 */
#include "platform/engine/scene_object.h"

#include <stdexcept>

#include "platform/engine/game.h"

namespace engine {

Game& SceneObject::GetGame() const {
  if (game_ == nullptr) throw std::logic_error("scene object not created through a game");
  return *game_;
}

bool SceneObject::Invoke(std::string name, double delay, std::function<void()> fn) {
  if (destroyed_ || game_ == nullptr) return false;
  return game_->Timers().Invoke(this, std::move(name), delay, std::move(fn));
}

bool SceneObject::InvokeRepeating(std::string name, double first, double period, std::function<void()> fn) {
  if (destroyed_ || game_ == nullptr) return false;
  return game_->Timers().InvokeRepeating(this, std::move(name), first, period, std::move(fn));
}

void SceneObject::CancelInvoke(std::string_view name) {
  // destroyed_ is not tested here, so calls scheduled earlier can still be cancelled after it is
  // set.
  if (game_ != nullptr) game_->Timers().CancelInvoke(this, name);
}

void SceneObject::CancelInvoke() {
  if (game_ != nullptr) game_->Timers().CancelInvoke(this);
}

bool SceneObject::IsInvoking(std::string_view name) const {
  return game_ != nullptr && game_->Timers().IsInvoking(this, name);
}

bool SceneObject::IsInvoking() const {
  return game_ != nullptr && game_->Timers().IsInvoking(this);
}

SequenceId SceneObject::StartSequence(Sequence sequence) {
  // On this path the sequence is still owned by the parameter, whose destructor frees the
  // coroutine frame.
  if (destroyed_ || game_ == nullptr) return 0;
  // Its first steps run now, as a handler: a destroy it asks for waits until they are done.
  SequenceId id = 0;
  game_->Dispatch([&] { id = game_->Sequences().Start(this, std::move(sequence)); });
  return id;
}

void SceneObject::StopAllSequences() {
  if (game_ != nullptr) game_->Sequences().StopAll(this);
}

std::size_t SceneObject::RunningSequences() const {
  return game_ == nullptr ? 0 : game_->Sequences().CountFor(this);
}

}  // namespace engine
