#include "spoken_texts.h"

#include <QVariant>
#include <algorithm>

#include "language_switch.h"
#include "qt_text.h"

SpokenTexts::SpokenTexts(QObject* parent) : QObject(parent) {
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Changed, this, &SpokenTexts::DrawAgain);
}

void SpokenTexts::Say(QObject* object, const char* property, Wording text) {
  Draw(object, [object, property, text] { object->setProperty(property, ToQString(text)); });
}

void SpokenTexts::Draw(QObject* object, std::function<void()> draw) {
  draw();
  drawings_.emplace_back(object, std::move(draw));
}

void SpokenTexts::DrawAgain() {
  std::erase_if(drawings_, [](const auto& drawing) { return drawing.first.isNull(); });
  // A drawing may add drawings of its own (a list made again): only those
  // there before run.
  const std::size_t count = drawings_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!drawings_[i].first.isNull()) {
      const std::function<void()> draw = drawings_[i].second;  // the vector may grow meanwhile
      draw();
    }
  }
}
