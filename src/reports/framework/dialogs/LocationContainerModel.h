#pragma once

#include "reports/framework/dialogs/ParameterDialogModel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// TfrmPropLocationContainerEntry: a storage location and a range of its
// containers. Each value may be typed or picked from its lookup; an empty
// value is refused with its warning and the dialog stays open.
class TLocationContainerModel : public TParameterDialogModel {
 public:
  struct TLocation {
    QString Code;
    QString Location;
  };
  // The locations (LOCATIONCODE order) and a location's containers.
  using TContainersOf = std::function<QStringList(const QString& locationCode)>;

  TLocationContainerModel(std::vector<TLocation> locations, TContainersOf containersOf);

  static QString LocationLabel() { return QStringLiteral("Location:"); }
  static QString StartLabel() { return QStringLiteral("Starting Container:"); }
  static QString EndLabel() { return QStringLiteral("Ending Container:"); }
  static QString Instructions() { return QStringLiteral("Enter desired location/container range"); }

  QString Validate() const override;

  // The "..." buttons: the lookup dialogs through the user prompts. A
  // confirmed location fills the box with its trimmed description and
  // loads its containers; a cancelled lookup clears its box.
  void PickLocation();
  void PickStartContainer();
  void PickEndContainer();
  // A location given by code or description: the row's trimmed description
  // and its containers, as picking it would; other text is kept as typed.
  void SetLocation(const QString& text);

  const std::vector<TLocation>& Locations() const { return FLocations; }
  const QStringList& Containers() const { return FContainers; }

  // The three boxes.
  QString Location, StartContainer, EndContainer;
  // On OK.
  QString xsLocation, xsStartContainer, xsEndContainer;

 protected:
  void StoreResults() override;

 private:
  void PickContainer(const QString& caption, QString& box);

  std::vector<TLocation> FLocations;
  TContainersOf FContainersOf;
  QStringList FContainers;
};
