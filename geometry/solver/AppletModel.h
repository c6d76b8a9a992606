// The model of an exported app, handed through the facade to the program writers unread.
#pragma once

// The exported-app layer fills it; the facade and the engine never look into it.
class AppletModel {
 public:
  AppletModel() = default;
  AppletModel(const AppletModel&) = delete;
  AppletModel& operator=(const AppletModel&) = delete;
  virtual ~AppletModel() = default;
};
