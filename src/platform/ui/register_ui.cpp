/*
 * Describes the UI components to the type registry, pairing registered names with C++ members.
 * registerUiTypes enters the enums first and then goes through the components; chained calls on a
 * builder add fields, bound by member pointer, and ops, bound to member functions. Image and Text
 * share the fields of Graphic, and Button, Toggle and Slider those of Widget, through two helper
 * templates that use inherited to fit base-class members to the builder. The strings are
 * independent of the C++ identifiers, so renaming a member keeps its registered name, while
 * editing a string changes what scene files must say.
 */
#include "platform/ui/register_ui.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace blz {
namespace {

// The strings are the enumerators' names in the registry. They are written out by hand, so a new
// enumerator has no name there until it is added to its list here.
void registerEnums(TypeRegistry& r) {
  r.enumeration<CanvasMatch>("CanvasMatch",
                             {{"Width", CanvasMatch::Width}, {"Height", CanvasMatch::Height}});
  r.enumeration<ImageShape>("ImageShape", {{"Rectangle", ImageShape::Rectangle},
                                           {"RoundedRectangle", ImageShape::RoundedRectangle},
                                           {"Circle", ImageShape::Circle},
                                           {"Heart", ImageShape::Heart},
                                           {"Arrow", ImageShape::Arrow},
                                           {"Corner", ImageShape::Corner}});
  r.enumeration<FillMethod>("FillMethod", {{"None", FillMethod::None},
                                           {"Horizontal", FillMethod::Horizontal},
                                           {"Vertical", FillMethod::Vertical},
                                           {"Radial", FillMethod::Radial}});
  r.enumeration<FillOrigin>("FillOrigin", {{"Left", FillOrigin::Left},
                                           {"Right", FillOrigin::Right},
                                           {"Top", FillOrigin::Top},
                                           {"Bottom", FillOrigin::Bottom}});
  r.enumeration<FontStyle>("FontStyle",
                           {{"Regular", FontStyle::Regular}, {"Bold", FontStyle::Bold}});
  r.enumeration<HorizontalAlignment>("HorizontalAlignment",
                                     {{"Left", HorizontalAlignment::Left},
                                      {"Center", HorizontalAlignment::Center},
                                      {"Right", HorizontalAlignment::Right}});
  r.enumeration<VerticalAlignment>("VerticalAlignment", {{"Top", VerticalAlignment::Top},
                                                         {"Middle", VerticalAlignment::Middle},
                                                         {"Bottom", VerticalAlignment::Bottom}});
  r.enumeration<SliderDirection>("SliderDirection",
                                 {{"LeftToRight", SliderDirection::LeftToRight},
                                  {"RightToLeft", SliderDirection::RightToLeft},
                                  {"TopToBottom", SliderDirection::TopToBottom},
                                  {"BottomToTop", SliderDirection::BottomToTop}});
}

// A base class's member as a member of T, so TypeBuilder<T> can take it.
template <class T, class M, class B>
M T::*inherited(M B::*member) {
  // C++ converts a pointer to a base's member implicitly into a pointer to a derived class's
  // member, so this compiles only if B is T itself or an accessible, unambiguous, non-virtual base
  // of it. For example, inherited<Button>(&Widget::interactable) takes a bool Widget::* and
  // returns a bool Button::*; T is given by the caller, M and B are deduced.
  return member;
}

// Serves the builders of classes derived from Graphic; a field added here appears in Image and
// Text alike.
template <class T>
void graphicFields(TypeBuilder<T>& builder) {
  builder.field("color", inherited<T>(&Graphic::color))
      .field("hitTarget", inherited<T>(&Graphic::hitTarget));
}

// The tint target is registered as targetGraphic although the member is tintedGraphic, so a search
// for one name misses the other.
template <class T>
void widgetFields(TypeBuilder<T>& builder) {
  builder.field("interactable", inherited<T>(&Widget::interactable))
      .field("normalColor", inherited<T>(&Widget::normalColor))
      .field("highlightedColor", inherited<T>(&Widget::highlightedColor))
      .field("pressedColor", inherited<T>(&Widget::pressedColor))
      .field("disabledColor", inherited<T>(&Widget::disabledColor))
      .field("targetGraphic", inherited<T>(&Widget::tintedGraphic));
}

}  // namespace

void registerUiTypes() {
  TypeRegistry& r = TypeRegistry::global();
  registerEnums(r);
  r.component<Canvas>("Canvas")
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("match", &Canvas::match)
      .field("sortOrder", &Canvas::sortOrder);
  // Three registered names differ from their members here: anchorMin is anchorLow, anchorMax is
  // anchorHigh and anchoredPosition is pivotOffset.
  r.component<RectLayout>("RectLayout")
      .field("anchorMin", &RectLayout::anchorLow)
      .field("anchorMax", &RectLayout::anchorHigh)
      .field("pivot", &RectLayout::pivot)
      .field("anchoredPosition", &RectLayout::pivotOffset)
      .field("size", &RectLayout::size)
      .field("coverScreen", &RectLayout::coverScreen);
  r.component<CanvasGroup>("CanvasGroup")
      .field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksHits", &CanvasGroup::blocksHits);
  // Held in a variable so that graphicFields and the calls for Image's own fields add to the same
  // builder.
  auto image = r.component<Image>("Image");
  graphicFields(image);
  image.field("sprite", &Image::sprite)
      .field("shape", &Image::shape)
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillClockwise", &Image::fillClockwise)
      .field("fillAmount", &Image::fillAmount)
      .op("setNativeSize", &Image::setNativeSize);
  auto text = r.component<Text>("Text");
  graphicFields(text);
  // The field is bound to text_ itself, and a member pointer cannot run setText; that function is
  // reachable by name through the separate op.
  text.field("text", &Text::text_)
      .field("font", &Text::font)
      .field("fontSize", &Text::fontSize)
      .field("horizontalAlignment", &Text::horizontalAlignment)
      .field("verticalAlignment", &Text::verticalAlignment)
      .field("wrap", &Text::wrap)
      .field("bestFit", &Text::shrinkToFit)
      .field("minFontSize", &Text::minFontSize)
      .field("lineSpacing", &Text::lineSpacing)
      .op("setText", &Text::setText);

  auto button = r.component<Button>("Button");
  widgetFields(button);
  button.field("onClick", &Button::clickBinding);
  button.field("alsoOnClick", &Button::moreClickBindings);
  button.field("backKey", &Button::backKey);

  auto toggle = r.component<Toggle>("Toggle");
  widgetFields(toggle);
  // Bound straight to isOn_ in the same way, with setIsOn as a separate op.
  toggle.field("isOn", &Toggle::isOn_)
      .field("checkmark", &Toggle::checkmark)
      .field("onValueChanged", &Toggle::changeBindings)
      .op("setIsOn", &Toggle::setIsOn);

  auto slider = r.component<Slider>("Slider");
  widgetFields(slider);
  // The value field likewise names value_ directly and does not go through setValue.
  slider.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::roundsToWhole)
      .field("value", &Slider::value_)
      .field("direction", &Slider::direction)
      .field("fillRect", &Slider::fillLayout)
      .field("handleRect", &Slider::handleLayout)
      .field("onValueChanged", &Slider::changeBindings)
      .op("setValue", &Slider::setValue);
}

}  // namespace blz
