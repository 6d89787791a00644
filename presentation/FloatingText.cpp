/*
 * Hands out pooled text objects by style index. Start builds one pool for each entry of the type
 * list; InitializeScriptableText takes an inactive object from the pool, or adds one, and passes
 * it the style, position and message. An object is free exactly when it is inactive, so nothing
 * has to be handed back explicitly: the text switches itself off at its end.
 */
#include "presentation/FloatingText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace presentation {

REGISTER_COMPONENT(FloatingText) {
  t.Field("targetCamera", &FloatingText::targetCamera)
      .Field("poolSize", &FloatingText::poolSize)
      .Field("objectToPool", &FloatingText::objectToPool)
      .Field("textTypeList", &FloatingText::textTypeList);
}

void FloatingText::Start() {
  // The first service to start keeps the role; a second one does not replace it.
  if (!instance) instance = this;
  objectPool.clear();
  if (!textTypeList) return;
  for (const auto& type : textTypeList->scriptableText) {
    Pool pool;
    // An empty list entry still gets a pool, because a style's index must match its pool's index.
    platform::GameObject* holder =
        gameObject().scene()->CreateObject((type ? type->textTypeName : std::string()) + "Parent", &transform());
    holder->AddComponent<platform::RectTransform>()->Stretch();
    pool.poolHolder = &holder->transform();
    for (int i = 0; i < poolSize; ++i) AddToPool(pool);
    objectPool.push_back(std::move(pool));
  }
}

void FloatingText::OnDestroy() {
  // Only the registered service clears the reference, so removing a duplicate leaves the live one
  // in place.
  if (instance.get() == this) instance = nullptr;
}

void FloatingText::AddToPool(Pool& pool) {
  if (!objectToPool || !pool.poolHolder) return;
  platform::GameObject* copy = platform::Instantiate(*objectToPool, pool.poolHolder.get());
  if (!copy) return;
  copy->SetActive(false);
  pool.objects.push_back(copy);
  // Both lists grow together, so one index gives an object and its component; the component may be
  // null if the template lacks one.
  pool.components.push_back(copy->GetComponent<FloatingTextComponent>());
}

void FloatingText::InitializeScriptableText(int listPosition, platform::Vector3 pos, const std::string& msg) {
  // Pools exist only after Start, so an earlier call fails this test and shows nothing.
  if (!textTypeList || listPosition < 0 || static_cast<std::size_t>(listPosition) >= objectPool.size() ||
      static_cast<std::size_t>(listPosition) >= textTypeList->scriptableText.size()) {
    return;
  }
  const ScriptableText* type = textTypeList->scriptableText[listPosition];
  if (!type) return;
  Pool& pool = objectPool[listPosition];

  FloatingTextComponent* text = nullptr;
  for (std::size_t i = 0; i < pool.objects.size(); ++i) {
    if (pool.objects[i] && !pool.objects[i]->activeSelf() && pool.components[i]) {
      text = pool.components[i];
      // Activating the object marks it as taken before it is set up.
      pool.objects[i]->SetActive(true);
      break;
    }
  }
  if (!text) {
    // Every text of this style is busy: the pool grows by one and keeps it.
    AddToPool(pool);
    if (pool.components.empty() || !pool.components.back()) {
      platform::Log::Warning("FloatingText on '" + gameObject().Path() + "': the text template has no FloatingTextComponent");
      return;
    }
    text = pool.components.back();
    text->gameObject().SetActive(true);
  }

  pos.x += type->offset.x + platform::Random::Range(type->min.x, type->max.x);
  // The shift is in world units and the random part keeps texts shown at one spot from covering
  // each other: offset 1 with a range of -0.5 to 0.5 adds 0.5 to 1.5.
  pos.y += type->offset.y + platform::Random::Range(type->min.y, type->max.y);
  text->Initialize(*type, pos, msg, targetCamera);
}

}  // namespace presentation
