// A component's scene-file settings declared as a table: each setting's name, its type (from
// the member or setter it fills) and its default (the member's initial value). Applying the
// table refuses an unknown setting, naming the known ones, and a value of the wrong type,
// naming the setting and the type, with std::invalid_argument.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// The readers of setting values; `where` ("Camera.near") names the setting in errors.
void read_setting(const nlohmann::json& v, const std::string& where, bool& out);
void read_setting(const nlohmann::json& v, const std::string& where, int& out);
void read_setting(const nlohmann::json& v, const std::string& where, std::uint32_t& out);
void read_setting(const nlohmann::json& v, const std::string& where, float& out);
void read_setting(const nlohmann::json& v, const std::string& where, std::string& out);
void read_setting(const nlohmann::json& v, const std::string& where, std::vector<int>& out);
void read_setting(const nlohmann::json& v, const std::string& where, glm::vec3& out);

template <class C>
struct SettingEntry {
  using Read = std::function<void(C&, const nlohmann::json&, const std::string& where)>;
  SettingEntry(std::string setting_name, Read reader)
      : name(std::move(setting_name)), read(std::move(reader)) {}
  // A base class's setting, for a table of a derived component.
  template <class Base>
  requires(std::is_base_of_v<Base, C> && !std::is_same_v<Base, C>)
      SettingEntry(SettingEntry<Base> base)  // NOLINT: converting on purpose
      : name(std::move(base.name)),
        read([r = std::move(base.read)](C& c, const nlohmann::json& v, const std::string& where) {
          r(c, v, where);
        }) {}

  std::string name;
  Read read;
};

// A setting stored in a data member.
template <class C, class T>
requires(!std::is_function_v<T>) SettingEntry<C> setting(std::string name, T C::*member) {
  return {std::move(name), [member](C& c, const nlohmann::json& v, const std::string& where) {
            read_setting(v, where, c.*member);
          }};
}

// A setting handed to a setter.
template <class C, class T>
SettingEntry<C> setting(std::string name, void (C::*set)(T)) {
  return {std::move(name), [set](C& c, const nlohmann::json& v, const std::string& where) {
            std::remove_cvref_t<T> value{};
            read_setting(v, where, value);
            (c.*set)(value);
          }};
}

// A setting with its own reader (a choice among names, a material, ...).
template <class C, class Read>
SettingEntry<C> custom_setting(std::string name, Read read) {
  return {std::move(name), std::move(read)};
}

template <class C>
class ComponentSettings {
 public:
  ComponentSettings(std::initializer_list<SettingEntry<C>> entries) : entries_(entries) {}
  explicit ComponentSettings(std::vector<SettingEntry<C>> entries) : entries_(std::move(entries)) {}

  // Reads each setting of `settings` (an object; null means none) into `c`, in the file's order;
  // type errors name the setting as "TYPE.name" (TYPE being the component's type name).
  void apply(C& c, const nlohmann::json& settings) const {
    if (settings.is_null()) return;
    const std::string component(c.type_name());
    if (!settings.is_object())
      throw std::invalid_argument(component + " settings must be an object, got " + settings.dump());
    for (auto it = settings.begin(); it != settings.end(); ++it) {
      const SettingEntry<C>* entry = find(it.key());
      if (!entry) throw std::invalid_argument("no setting \"" + it.key() + "\" (known: " + names() + ")");
      entry->read(c, it.value(), component + "." + it.key());
    }
  }

  // The settings' names, comma-separated, in the declared order.
  std::string names() const {
    std::string out;
    for (const auto& e : entries_) out += (out.empty() ? "" : ", ") + e.name;
    return out;
  }

 private:
  const SettingEntry<C>* find(const std::string& name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }

  std::vector<SettingEntry<C>> entries_;
};

}  // namespace engine
