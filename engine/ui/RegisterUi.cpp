/*
 * Binds names used in scenes to the members of each UI component through the Registry's chained
 * builders. Field exposes a member directly, Property goes through a getter and a setter, and
 * Method makes a function callable by name. The quoted strings are what scenes refer to, so
 * renaming a C++ member is harmless here while changing its string is not. The order within a
 * chain can matter too, where a setter depends on fields registered before it.
 */
#include "engine/ui/RegisterUi.h"

#include <functional>
#include <string>

#include "engine/core/EventBinding.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/SpriteTextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
// Adds the fields that Image and Text share through their Graphic base. It is a template because
// each component has its own TypeBuilder type, and it takes the builder by reference so that the
// caller can go on adding to the same registration.
template <typename T>
void GraphicFields(TypeBuilder<T>& b) {
  b.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}
}  // namespace

// Each block stands on its own: inherited members such as interactable or sortingOrder are listed
// again for every type that offers them. A new field on a component needs a line here as well
// before scenes can set it by name.
void RegisterUi(Registry& r) {
  r.Behaviour<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);

  r.Behaviour<FocusGroup>("FocusGroup")
      .Field("items", &FocusGroup::items)
      .Field("start", &FocusGroup::start)
      .Field("back", &FocusGroup::back)
      .Field("navigation", &FocusGroup::navigation)
      .Field("priority", &FocusGroup::priority);

  // RectTransform derives straight from Component, not Behaviour, hence the different call. These
  // five fields are the layout's own inputs; the scale it also uses comes from the object's
  // transform.
  r.Component<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);

  // The builder is kept in a variable so that GraphicFields can add the shared fields before the
  // chain continues.
  auto image = r.Behaviour<Image>("Image");
  GraphicFields(image);
  // The scene name imageType differs from the member it sets, type. The fill amount appears twice:
  // as a property for scene data, and as the method SetFillAmount for calls by name, both ending
  // in the same setter.
  image.Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
      .Method("SetFillAmount", &Image::SetFillAmount);

  auto text = r.Behaviour<Text>("Text");
  GraphicFields(text);
  text.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("font", &Text::font);

  // The interactable switch is declared in Selectable, so the member pointer names that base
  // although the field belongs to Button.
  r.Behaviour<Button>("Button")
      .Field("interactable", &Selectable::interactable)
      .Field("onClick", &Button::onClick)
      .Method("Press", &Button::Press);

  // The range comes before the value, so that a scene's value is clamped to the scene's range.
  r.Behaviour<Slider>("Slider")
      .Field("interactable", &Selectable::interactable)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);

  // Setting isOn from scene data goes through SetIsOnWithoutNotify, which updates the graphic but
  // does not call onValueChanged. The method SetIsOn is the one that notifies, so an event bound
  // to it passes the change on.
  r.Behaviour<Toggle>("Toggle")
      .Field("interactable", &Selectable::interactable)
      .Field("graphic", &Toggle::graphic)
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);

  // As with the slider and the toggle, the text property uses the setter without notification. The
  // character limit and the text component are registered ahead of it.
  r.Behaviour<InputField>("InputField")
      .Field("interactable", &Selectable::interactable)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField);

  r.Behaviour<EventTrigger>("EventTrigger")
      .Field("onPointerDown", &EventTrigger::onPointerDown)
      .Field("onPointerUp", &EventTrigger::onPointerUp)
      .Field("onPointerClick", &EventTrigger::onPointerClick);

  // Only the three event lists are registered: the pressed state is run-time data and is not
  // offered to scenes.
  r.Behaviour<SpriteButton>("SpriteButton")
      .Field("onPress", &SpriteButton::onPress)
      .Field("onRelease", &SpriteButton::onRelease)
      .Field("onClick", &SpriteButton::onClick);

  r.Behaviour<SpriteTextMesh>("SpriteTextMesh")
      .Field("text", &SpriteTextMesh::text)
      .Field("color", &SpriteTextMesh::color)
      .Field("fontSize", &SpriteTextMesh::fontSize)
      .Field("anchor", &SpriteTextMesh::anchor)
      .Field("font", &SpriteTextMesh::font)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Method("SetText", &SpriteTextMesh::SetText);

  r.Behaviour<Sprite>("Sprite")
      .Field("texture", &Sprite::texture)
      .Field("color", &Sprite::color)
      .Field("sortingOrder", &Renderer::sortingOrder);

  // Repeats the fields registered for Sprite and adds the clip rectangle, so a field added to
  // Sprite above has to be added here too if clipped sprites should offer it.
  r.Behaviour<ClippedSprite>("ClippedSprite")
      .Field("texture", &Sprite::texture)
      .Field("color", &Sprite::color)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("clipRect", &ClippedSprite::clipRect);

  // Play takes a clip name, while PlayDefault and Stop take no argument, so simple events can call
  // them without supplying one.
  r.Behaviour<SpriteAnimator>("SpriteAnimator")
      .Field("clips", &SpriteAnimator::clips)
      .Field("defaultClip", &SpriteAnimator::defaultClip)
      .Field("playAutomatically", &SpriteAnimator::playAutomatically)
      .Method("Play", &SpriteAnimator::Play)
      .Method("PlayDefault", &SpriteAnimator::PlayDefault)
      .Method("Stop", &SpriteAnimator::Stop);
}

}  // namespace engine
