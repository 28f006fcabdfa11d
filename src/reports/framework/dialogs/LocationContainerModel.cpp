#include "reports/framework/dialogs/LocationContainerModel.h"

#include "core/UserPrompts.h"

TLocationContainerModel::TLocationContainerModel(std::vector<TLocation> locations,
                                                 TContainersOf containersOf)
    : FLocations(std::move(locations)), FContainersOf(std::move(containersOf)) {
  Caption = QStringLiteral("Property Location/Container");
}

QString TLocationContainerModel::Validate() const {
  if (Location.trimmed().isEmpty()) return QStringLiteral("A Location must be entered.");
  if (StartContainer.trimmed().isEmpty())
    return QStringLiteral("A Begining Container must be entered.");
  if (EndContainer.trimmed().isEmpty())
    return QStringLiteral("A Ending Container must be entered.");
  return {};
}

void TLocationContainerModel::StoreResults() {
  xsLocation = Location;
  xsStartContainer = StartContainer;
  xsEndContainer = EndContainer;
}

void TLocationContainerModel::PickLocation() {
  TPickList list;
  list.Caption = QStringLiteral("Location");
  list.Columns = {{QStringLiteral("Location Code"), 5}, {QStringLiteral("Location"), 30}};
  for (const TLocation& l : FLocations) list.Rows.push_back({l.Code, l.Location});
  const int row = UserPrompts().PickFromList(list);
  if (row < 0) {
    Location.clear();
    return;
  }
  Location = FLocations[size_t(row)].Location.trimmed();
  FContainers = FContainersOf ? FContainersOf(FLocations[size_t(row)].Code) : QStringList();
}

void TLocationContainerModel::SetLocation(const QString& text) {
  const QString wanted = text.trimmed();
  Location = wanted;
  for (const TLocation& l : FLocations)
    if (l.Code.trimmed().compare(wanted, Qt::CaseInsensitive) == 0 ||
        l.Location.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
      Location = l.Location.trimmed();
      FContainers = FContainersOf ? FContainersOf(l.Code) : QStringList();
      return;
    }
}

void TLocationContainerModel::PickContainer(const QString& caption, QString& box) {
  TPickList list;
  list.Caption = caption;
  list.Columns = {{QStringLiteral("Container"), 30}};
  for (const QString& c : FContainers) list.Rows.push_back({c});
  const int row = UserPrompts().PickFromList(list);
  box = row < 0 ? QString() : FContainers[row].trimmed();
}

void TLocationContainerModel::PickStartContainer() {
  PickContainer(QStringLiteral("Starting Container"), StartContainer);
}

void TLocationContainerModel::PickEndContainer() {
  PickContainer(QStringLiteral("ending Container"), EndContainer);
}
