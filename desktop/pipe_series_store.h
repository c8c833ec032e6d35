// The user's pipe series on the desktop: read once from
// $XDG_DATA_HOME/sorvane-flow/pipe-series.json (by default
// ~/.local/share/sorvane-flow/), shared by the main window and the circuit
// window, and written whole after each change. A library file that cannot
// be read is named and never written over.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "pipe_series_library.h"

class QWidget;

QString SeriesLibraryPath();

class PipeSeriesStore : public QObject {
  Q_OBJECT

 public:
  // The application's one library, read when first asked for.
  static PipeSeriesStore& Instance();

  [[nodiscard]] const std::vector<PipeSeries>& Series() const { return series_; }
  // Why the file could not be read; empty where it could (or is not there).
  [[nodiscard]] const QString& Problem() const { return problem_; }
  // Reads the file again (a test's fresh start, another data folder).
  void Reload();
  // A change the dialog made: written, and then the library's, or the
  // message why not over `parent` (nothing changes then). Whether it was
  // kept.
  bool Keep(const SeriesLibraryChange& change, QWidget* parent);

 signals:
  void Changed();

 private:
  using QObject::QObject;
  std::vector<PipeSeries> series_;
  QString problem_;
};
