#include "pipe_series_store.h"

#include <QCoreApplication>

#include "circuit_file.h"
#include "filled_text.h"
#include "library_file.h"
#include "message_box.h"
#include "pipe_series_texts.h"
#include "qt_text.h"
#include "window_texts.h"

QString SeriesLibraryPath() { return LibraryPath(QStringLiteral("pipe-series.json")); }

PipeSeriesStore& PipeSeriesStore::Instance() {
  static PipeSeriesStore* store = [] {
    auto* made = new PipeSeriesStore(QCoreApplication::instance());
    made->Reload();
    return made;
  }();
  return *store;
}

void PipeSeriesStore::Reload() {
  const QString path = SeriesLibraryPath();
  const LibraryText text = ReadLibraryText(path);
  series_.clear();
  problem_ = text.problem;
  if (text.bytes) {
    ReadSeriesLibraryResult read = ReadSeriesLibrary(
        std::string_view(text.bytes->constData(), static_cast<std::size_t>(text.bytes->size())),
        path.toStdString());
    if (read.series) {
      series_ = std::move(*read.series);
    } else {
      problem_ = ToQString(read.message);
    }
  }
  emit Changed();
}

bool PipeSeriesStore::Keep(const SeriesLibraryChange& change, QWidget* parent) {
  if (change.refusal) {
    ShowMessageBox(parent, *change.refusal);
    return false;
  }
  if (!problem_.isEmpty()) {
    ShowMessageBox(parent, {MessageIcon::Warning, kProgramName,
                            Filled(kSeriesLibraryUnreadable, {problem_.toStdString()})});
    return false;
  }
  if (const QString problem = WriteLibraryText(SeriesLibraryPath(), WriteSeriesLibrary(change.library));
      !problem.isEmpty()) {
    ShowMessageBox(parent, {MessageIcon::Warning, kProgramName,
                            Filled(kSeriesLibraryNotSaved, {problem.toStdString()})});
    return false;
  }
  series_ = change.library;
  emit Changed();
  return true;
}
