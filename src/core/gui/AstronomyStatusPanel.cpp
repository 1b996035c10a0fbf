#include "core/gui/AstronomyStatusPanel.h"

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "platform/AtomicFileWriter.h"
#include "platform/DateTime.h"
#include "platform/qt/WrappedLabel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <fstream>
#include <memory>
#include <set>

namespace orbisal {

namespace {

QLabel* StatusLine(const char* name, QWidget* parent) {
  // Long lines wrap rather than run off the narrow page.
  auto* label = new WrappedLabel(parent);
  label->setObjectName(name);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(p);
  return label;
}

// The text of a cache file; empty when there is none, or one far larger
// than a cache of a few lines.
std::string ReadSmallFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text(4096, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!in.eof()) return {};
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace

void StatusLabelSet::Collect(QWidget* root) {
  if (!root) return;
  std::set<std::string> names;
  for (const StatusLabelText& entry : StatusLabelTexts({})) names.insert(entry.label);
  for (QLabel* label : root->findChildren<QLabel*>()) {
    const std::string name = label->objectName().toStdString();
    if (names.count(name) && !labels_.count(name)) labels_[name] = label;
  }
}

void StatusLabelSet::Show(const std::vector<StatusLabelText>& texts) const {
  for (const StatusLabelText& entry : texts) {
    if (QLabel* label = Find(entry.label)) {
      const QString text = QString::fromStdString(entry.text);
      if (label->text() != text) label->setText(text);
      if (hideEmpty_.count(entry.label)) label->setVisible(!text.isEmpty());
    }
  }
}

QLabel* StatusLabelSet::Find(const std::string& name) const {
  const auto it = labels_.find(name);
  return it == labels_.end() ? nullptr : it->second;
}

AstronomyStatusPanel::AstronomyStatusPanel(QWidget* parent) : QScrollArea(parent) {
  setObjectName("AstronomyStatusPanel");
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Black as the page; the scroll bar keeps the style's own look.
  QPalette black = viewport()->palette();
  black.setColor(QPalette::Window, Qt::black);
  viewport()->setPalette(black);
  viewport()->setAutoFillBackground(true);
  auto* content = new QWidget;
  content->setObjectName("AstronomyStatusContent");
  content->setPalette(black);
  content->setAutoFillBackground(true);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(8, 4, 8, 4);
  column->setSpacing(1);
  for (const char* name : AstronomyStatusLabelNames()) {
    QLabel* line = StatusLine(name, content);
    column->addWidget(line);
    // A line with nothing to say (a part switched off, a tab's part not
    // there) leaves no gap.
    line->setVisible(false);
    labels_.Add(name, line, true);
  }
  column->addStretch(1);
  setWidget(content);
}

void InstallStatusLabels(TForm1& form, ProgramCore& core, const std::filesystem::path& cacheFolder) {
  StatusLabelSet& labels = core.statusLabels;
  MainTimerHost& timer = core.timer;
  const int page = static_cast<int>(TabPageIndex::Astronomy);
  form.AddPageBuilder(page, [&form, &labels, page] {
    TTabSheet* astronomy = form.Sheet(page);
    auto* panel = new AstronomyStatusPanel(astronomy);
    // The lists keep their place below; the status takes the larger share.
    auto* layout = qobject_cast<QBoxLayout*>(astronomy->layout());
    if (!layout) {
      layout = new QVBoxLayout(astronomy);
      layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->insertWidget(0, panel, 3);
    for (int i = 1; i < layout->count(); ++i) layout->setStretch(i, 2);
    for (const char* name : AstronomyStatusLabelNames()) labels.Add(name, panel->Labels().Find(name), true);
  });
  // The About tab's moon line sits above the version line.
  const int about = static_cast<int>(TabPageIndex::About);
  form.AddPageBuilder(about, [&form, &labels, about] {
    QLabel* moon = StatusLine("Label261", form.Sheet(about));
    moon->setWordWrap(false);
    moon->setGeometry(8, 340, 556, 16);
    labels.Add("Label261", moon);
  });

  // The first tick may have run before the labels were there.
  labels.Show(StatusLabelTexts(timer.status.texts));
  timer.links.minuteStatusShown.push_back(
      [&labels](const MinuteStatus& status) { labels.Show(StatusLabelTexts(status.texts)); });
  // A page built later shows the minute's texts from the start, not from
  // the next minute on.
  const std::filesystem::path keptFile = cacheFolder.empty() ? cacheFolder : cacheFolder / "ApsisSearches.cache";
  QObject::connect(&form, &TForm1::PageBuilt, &form, [&labels, &timer, page, keptFile](int built) {
    // The apsis texts the ticks left out while the Astronomy tab was not built,
    // from what an earlier start found where that still holds.
    if (built == page) {
      if (!keptFile.empty()) timer.status.TakeKeptSearches(ReadSmallFile(keptFile));
      const int changes = timer.status.KeptSearchesChanges();
      timer.statusSettings.apsidesWanted = true;
      timer.status.CatchUpApsides(Now(), timer.statusSettings, timer.statusHooks);
      // A cache that cannot be saved is only searched again next time.
      if (!keptFile.empty() && timer.status.KeptSearchesChanges() != changes)
        WriteFileAtomically(keptFile, timer.status.KeptSearchesText());
    }
    labels.Show(StatusLabelTexts(timer.status.texts));
  });
  form.SetPageShowHook(page, [&labels, &timer, previous = form.PageShowHook(page)] {
    if (previous) previous();
    labels.Show(StatusLabelTexts(timer.status.texts));
  });
}

}  // namespace orbisal
