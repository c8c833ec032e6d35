#include "shared_icon_style.h"

#include <QStyleFactory>

SharedIconStyle::SharedIconStyle(const QString& baseStyle) : QProxyStyle(QStyleFactory::create(baseStyle)) {}

QIcon SharedIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                    const QWidget* widget) const {
  if (option != nullptr) {
    return QProxyStyle::standardIcon(standardIcon, option, widget);  // may depend on the option
  }
  auto found = icons_.find(standardIcon);
  if (found == icons_.end()) {
    found = icons_.emplace(standardIcon, QProxyStyle::standardIcon(standardIcon, nullptr, widget)).first;
  }
  return found->second;
}
