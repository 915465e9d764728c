#pragma once

#include <string>
#include <vector>

#include "devserver/Inventory.h"

namespace qiluan::devserver {

class Request;

/// The skills that one character has learnt from books, in the order of its slots.
struct Learnt {
  int character = 0;
  std::vector<int> skills;
  DESCRIBE(Learnt, (), character, skills)
};

/// A player's divine-power books and what its characters learnt from them.
struct Learning {
  void StartNew(World& world);

  const std::vector<int>& LearntBy(int character) const;
  std::vector<int>& LearntBy(int character);

  std::vector<Holding> books;
  std::vector<Learnt> learnt;
  DESCRIBE(Learning, (), books, learnt)
};

/// A character's default skills: its row's, and an immortal partner's for the seal level it bears.
std::vector<int> DefaultSkillsOf(Request& request, int character);
/// The skills a character learnt, as a list between '/', or "0" for none.
std::string LearntText(Request& request, int character);
/// The default skills, then the learnt ones, each once.
std::vector<int> Loadout(std::vector<int> defaults, const std::vector<int>& learnt);
/// The player's whole list: its default skills, then those it learnt.
std::string PlayerSkillsText(Request& request);
/// What the client is told of a character's skills: the player's whole list, or what a partner learnt.
std::string SkillsText(Request& request, int character);

}  // namespace qiluan::devserver
