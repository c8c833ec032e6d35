// The application's style with each standard icon made once and shared.
// Qt's styles make a new icon for every request, and every icon a message
// box or its OK button paints leaves its pixmaps in Qt's pixmap cache under
// that icon's own key, so a thousand boxes kept a thousand copies. Shared
// icons are painted from one cache entry each.
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <map>

class SharedIconStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Wraps a new instance of the style named (the application's style).
  explicit SharedIconStyle(const QString& baseStyle);

  [[nodiscard]] QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                                   const QWidget* widget = nullptr) const override;

 private:
  mutable std::map<StandardPixmap, QIcon> icons_;
};
