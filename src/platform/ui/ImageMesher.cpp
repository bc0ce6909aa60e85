/*
 * Builds the quads that show an image, appending them to the caller's list. mesh picks one of four
 * results: nothing for an empty fill, one whole quad, a sliced grid, or a partial fill. Positions
 * are in the element's layout space with y down, and texture coordinates run from 0 to 1 over the
 * whole picture. Partial fills take both from the same fractions, so the picture is cut and not
 * squeezed.
 */
#include "platform/ui/ImageMesher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/Image.h"

namespace blz {
namespace {

constexpr float kQuarter = std::numbers::pi_v<float> / 2;

LocalQuad box(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
  // Corners run from the top-left clockwise on screen, with the texture coordinates in the same
  // order.
  return {{min, {max.x, min.y}, max, {min.x, max.y}},
          {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}}};
}

glm::vec2 topLeft(const UiPixelRect& r) {
  return {r.x, r.y};
}
glm::vec2 extent(const UiPixelRect& r) {
  return {r.width, r.height};
}

// Where the ray from the centre at `angle` (y down, so growing angles turn clockwise on screen)
// leaves the square [-1, 1]^2.
glm::vec2 squareEdge(float angle) {
  const glm::vec2 d{std::cos(angle), std::sin(angle)};
  // Dividing by the larger component puts it at 1 or -1: 45 degrees, about (0.71, 0.71), becomes
  // the corner (1, 1). Sine and cosine are never both zero, so the divisor is not either.
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

float startAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right:
      return 0;
    case FillOrigin::Bottom:
      return kQuarter;
    case FillOrigin::Left:
      return 2 * kQuarter;
    case FillOrigin::Top:
      // Negative because y points down, which puts the top a quarter turn before the right.
      return -kQuarter;
  }
  return 0;
}

}  // namespace

void ImageMesher::mesh(const Image& image, const UiPixelRect& rect, float canvasScale,
                       std::vector<LocalQuad>& out) {
  const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.fillMethod != FillMethod::None && amount <= 0) return;
  if (image.fillMethod == FillMethod::None || amount >= 1) {
    const Sprite* picture = image.picture();
    // Slicing is kept for images without a fill method. A full fill stretches the picture as a
    // partial one does, so its look does not jump on reaching 1.
    if (picture && picture->sliced() && image.fillMethod == FillMethod::None)
      sliced(image, rect, canvasScale, out);
    else
      out.push_back(box(topLeft(rect), topLeft(rect) + extent(rect), {0, 0}, {1, 1}));
    return;
  }
  if (image.fillMethod == FillMethod::Radial)
    radialFill(image, rect, amount, out);
  else
    linearFill(image, rect, amount, out);
}

void ImageMesher::sliced(const Image& image, const UiPixelRect& rect, float canvasScale,
                         std::vector<LocalQuad>& out) {
  const Sprite& sprite = *image.picture();
  const glm::vec2 size{static_cast<float>(sprite.image.width),
                       static_cast<float>(sprite.image.height)};
  // Corners keep their size on screen, shrunk alike when the rectangle is smaller than them.
  glm::vec4 shown = sprite.border * canvasScale;
  // Borders of 40 and 40 in a width of 60 give 0.75, and all four shrink by the smaller of the two
  // fits. The tiny minimum avoids dividing by zero when there are no borders, and the cap at 1
  // stops small borders from being enlarged.
  const float fitX = rect.width / std::max(shown.x + shown.z, 1e-3f);
  const float fitY = rect.height / std::max(shown.y + shown.w, 1e-3f);
  shown *= std::min({fitX, fitY, 1.0f});
  const float xs[4] = {rect.x, rect.x + shown.x, rect.x + rect.width - shown.z,
                       rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + shown.y, rect.y + rect.height - shown.w,
                       rect.y + rect.height};
  // Taken from the unscaled border, since the cut in the picture does not depend on the size
  // shown: 16 of 64 pixels is 0.25.
  const float us[4] = {0, sprite.border.x / size.x, 1 - sprite.border.z / size.x, 1};
  const float vs[4] = {0, sprite.border.y / size.y, 1 - sprite.border.w / size.y, 1};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      // Drops cells with no area, such as the column of a zero border or a middle squeezed out by
      // the corners.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      out.push_back(box({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                        {us[column + 1], vs[row + 1]}));
    }
}

void ImageMesher::linearFill(const Image& image, const UiPixelRect& rect, float amount,
                             std::vector<LocalQuad>& out) {
  glm::vec2 min{0, 0}, max{1, 1};  // the filled part, as a fraction of the rectangle
  if (image.fillMethod == FillMethod::Horizontal) {
    // Filling 0.25 from the right keeps 0.75 to 1. Any origin but Right fills from the left.
    if (image.fillOrigin == FillOrigin::Right)
      min.x = 1 - amount;
    else
      max.x = amount;
  } else {
    // Any origin but Bottom fills from the top, including the default Left.
    if (image.fillOrigin == FillOrigin::Bottom)
      min.y = 1 - amount;
    else
      max.y = amount;
  }
  out.push_back(
      box(topLeft(rect) + min * extent(rect), topLeft(rect) + max * extent(rect), min, max));
}

void ImageMesher::radialFill(const Image& image, const UiPixelRect& rect, float amount,
                             std::vector<LocalQuad>& out) {
  const float direction = image.fillClockwise ? 1.0f : -1.0f;
  const float from = startAngle(image.fillOrigin);
  // Four quarters make the full turn, of which `amount` is the swept share.
  const float to = from + direction * amount * 4 * kQuarter;
  // The edge points of the swept part: its two ends and the square's corners between them.
  std::vector<glm::vec2> edge{squareEdge(from)};
  // The start's position counted in corners, which lie at 45 degrees plus whole quarter turns.
  // From the top, -90 degrees gives -1.5, so the first clockwise step is -1, the corner at -45
  // degrees, and the first anticlockwise one is -2, at -135.
  const float firstCorner = (from - kQuarter / 2) / kQuarter;
  // Less than a full turn passes at most four corners. Leaving one out would make a triangle cut
  // straight across it.
  for (int k = 1; k <= 4; ++k) {
    const float step = direction > 0 ? std::floor(firstCorner) + static_cast<float>(k)
                                     : std::ceil(firstCorner) - static_cast<float>(k);
    const float corner = kQuarter / 2 + step * kQuarter;
    // A corner exactly at the end is left to the end point added after the loop, which avoids a
    // triangle with no area.
    if ((corner - to) * direction >= 0) break;
    if ((corner - from) * direction > 0) edge.push_back(squareEdge(corner));
  }
  edge.push_back(squareEdge(to));

  auto toUv = [](glm::vec2 square) { return (square + 1.0f) / 2.0f; };
  const glm::vec2 origin = topLeft(rect), size = extent(rect);
  const glm::vec2 centreUv{0.5f, 0.5f};
  const glm::vec2 centre = origin + centreUv * size;
  // Each neighbouring pair of edge points makes a triangle, stored as a quad with the centre
  // twice. Half a turn from the top has four points (top, two right corners, bottom) and so three
  // triangles.
  for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
    const glm::vec2 a = toUv(edge[i]), b = toUv(edge[i + 1]);
    out.push_back(
        {{centre, origin + a * size, origin + b * size, centre}, {centreUv, a, b, centreUv}});
  }
}

}  // namespace blz
