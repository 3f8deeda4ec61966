#pragma once
// One running game: every piece of mutable state hangs off a Game, so tests
// build a fresh one each and never leak state into each other.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Game {
 public:
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The game of the calling thread: the one made current last (a new Game is
  // current from construction until it is destroyed).
  static Game& Current();
  static Game* TryCurrent();
  void MakeCurrent();

  // A game-wide service object of type T, created on first use and kept for the
  // life of the game. T is built with T(Game&) when it has such a constructor, else T();
  // an interface with neither must be installed with SetService first.
  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Game&>) {
      made = std::make_shared<T>(*this);
    } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      made = std::make_shared<T>();
    } else {
      throw std::logic_error("service not installed in this game");
    }
    T& ref = *made;
    services_[std::type_index(typeid(T))] = std::move(made);
    return ref;
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void SetService(std::shared_ptr<T> service) {
    services_[std::type_index(typeid(T))] = std::move(service);
  }

 private:
  Game* previous_ = nullptr;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace engine
