#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace corpsworld {

// Whether a shown node at or under n shows that text.
inline bool showsText(const nlohmann::json& n, const std::string& text) {
  if (!n.is_object() || !n.value("visible", false)) return false;
  if (n.value("text", "").find(text) != std::string::npos) return true;
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      if (showsText(c, text)) return true;
  return false;
}

// The corps world's line-up after its chat pushes, while still lining up:
// Lark joined the defence (five to six) and Fern left the attack (seven to
// six).
inline void expectLineUpPushed(const nlohmann::json& pushed) {
  using testsupport::WorldRun;
  struct Reader : WorldRun {
    using WorldRun::node;
    using WorldRun::text;
  };
  const nlohmann::json* atk = Reader::node(pushed, "leftCorpsPanel");
  const nlohmann::json* def = Reader::node(pushed, "rightCorpsPanel");
  ASSERT_NE(atk, nullptr);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(Reader::text(*atk, "txt_num"), "6");
  EXPECT_EQ(Reader::text(*def, "txt_num"), "6");
  EXPECT_TRUE(showsText(*def, "Lark"));
  EXPECT_FALSE(showsText(*atk, "Fern"));
  EXPECT_NE(Reader::node(pushed, "txt_time"), nullptr) << "still in the line-up";
  EXPECT_EQ(Reader::node(pushed, "mc_Win"), nullptr);
}

}  // namespace corpsworld
