/*
 * Checks that on-screen elements neither leave the sides of the screen nor cover one another. It
 * first collects the laid-out rectangle of each named element from the UI system, then compares
 * them pair by pair.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/RectLayout.h"
#include "platform/ui/UiSystem.h"
#include "support/TestRun.h"

namespace support {

// Strict comparisons, so rectangles that merely touch are apart: x 0 with width 10 beside x 10
// gives 10 < 10, false.
inline bool overlap(const blz::UiPixelRect& a, const blz::UiPixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Each element is on a screen `width` wide, inside its sides, and no two of them overlap.
inline void expectLaidOutApart(TestRun& run, const std::vector<std::string>& elements, int width) {
  auto& ui = run.engine.service<blz::UiSystem>();
  std::vector<std::pair<std::string, blz::UiPixelRect>> placed;
  for (const std::string& path : elements) {
    const auto rect = ui.screenRect(run.object(path));
    // Leaves this helper only; the calling test carries on after it.
    ASSERT_TRUE(rect) << path << " is not on screen";
    EXPECT_GE(rect->x, 0) << path;
    EXPECT_LE(rect->x + rect->width, static_cast<float>(width)) << path;
    placed.emplace_back(path, *rect);
  }
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (std::size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(overlap(placed[i].second, placed[j].second))
          << placed[i].first << " and " << placed[j].first << " overlap";
}

}  // namespace support
