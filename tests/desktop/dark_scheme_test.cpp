// Under a dark system colour scheme the window keeps its own light look: the
// text of its labels, fields, lists (closed and open), buttons and message
// boxes stands out from its light background by at least 4.5 : 1. The pixels
// are read back from the widgets as they paint themselves. The window alone
// first; then, with the program's own set-up, the message boxes.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "application_setup.h"
#include "form1.h"
#include "message_box_catcher.h"

namespace {

// A dark scheme as a desktop's dark theme gives it: light text on dark grey.
QPalette DarkScheme() {
  QPalette dark;
  const QColor window(45, 45, 45);
  const QColor text(235, 235, 235);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, QColor(60, 60, 60));
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(group, QPalette::HighlightedText, Qt::black);
    dark.setColor(group, QPalette::ToolTipBase, window);
    dark.setColor(group, QPalette::ToolTipText, text);
  }
  return dark;
}

double Luminance(const QColor& c) {
  const auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A widget's most common colour inside the given area (by default all of it
// but a frame's three pixels round the edge).
QColor Background(QWidget* widget, QRect area = {}) {
  const QImage image = widget->grab().toImage();
  if (area.isNull()) {
    area = image.rect().adjusted(3, 3, -3, -3);
  }
  QMap<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ++counts[image.pixel(x, y)];
    }
  }
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  return {background};
}

// The contrast of a widget's text against its background: the background is
// its most common colour inside the given area, the text the colour there
// that stands out from it most.
double TextContrast(QWidget* widget, QRect area = {}) {
  const QImage image = widget->grab().toImage();
  if (area.isNull()) {
    area = image.rect().adjusted(3, 3, -3, -3);
  }
  const QColor background = Background(widget, area);
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      best = std::max(best, Contrast(QColor(image.pixel(x, y)), background));
    }
  }
  return best;
}

}  // namespace

class DarkSchemeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1> form_;
  MessageBoxCatcher boxes_;

  template <typename T>
  T* Find(const char* name) {
    return form_->findChild<T*>(QString::fromLatin1(name));
  }

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkScheme());
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);  // results to read
  }

  void everyTextIsReadable_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"Label4", "Label23", "Label25", "Label3", "Label5", "Text3", "Text1", "Combo2",
                             "Combo1", "Command1", "Command2", "Label29"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  void everyTextIsReadable() {
    QFETCH(QString, control);
    auto* widget = form_->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    const double contrast = TextContrast(widget);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 : 1").arg(contrast, 0, 'f', 2)));
    // and the light look: a light background, not the dark scheme's
    QVERIFY2(Luminance(Background(widget)) > 0.6, qPrintable(Background(widget).name()));
  }

  void theOpenedListIsReadable() {
    auto* fluids = Find<QComboBox>("Combo2");
    fluids->showPopup();
    QTRY_VERIFY(fluids->view()->isVisible());
    QAbstractItemView* view = fluids->view();
    const QRect firstRow = view->visualRect(fluids->model()->index(0, 0));  // "Víz", not the current row
    const double contrast = TextContrast(view->viewport(), firstRow);
    fluids->hidePopup();
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 : 1").arg(contrast, 0, 'f', 2)));
  }

  // The program's own set-up gives windows of their own, the message boxes
  // among them, the light palette too.
  void aMessageBoxIsReadable() {
    SetUpApplication();
    auto* length = Find<QLineEdit>("Text3");
    length->setText(QStringLiteral("abc"));
    double contrast = 0;
    boxes_.Reset([&contrast] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      contrast = TextContrast(text);
      return QStringList{Background(box).name()};
    });
    form_->LengthLeft();
    QCOMPARE(boxes_.Count(), 1);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 : 1").arg(contrast, 0, 'f', 2)));
    QVERIFY(Luminance(QColor(boxes_.Seen()[0].whileOpen[0])) > 0.6);  // a light box
  }
};

QTEST_MAIN(DarkSchemeTest)
#include "dark_scheme_test.moc"
