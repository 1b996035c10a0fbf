#pragma once

// The program's unit-conversion framework: conversion families (distance,
// mass, the currencies...) and, in each, types registered by description.
// A value converts between two types of one family through the family's
// common unit: the source type takes it to the common unit, the target type
// takes it from there.
//
// Handles are small integers given out by registration; a family or type
// handle stays valid until its family is unregistered. Everything runs on
// the main thread; the registry does no locking.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::tools {

using ConvFamily = std::uint16_t;
using ConvType = std::uint16_t;

// A registration or conversion the framework refuses; the message is the
// text the user sees ("Incompatible conversion types [Metres, Grams]").
class EConversionError : public std::runtime_error {
 public:
  explicit EConversionError(const std::string& message) : std::runtime_error(message) {}
};

// One type of a family. ToCommon and FromCommon take a value to and from
// the family's common unit.
class TConvTypeInfo {
 public:
  TConvTypeInfo(ConvFamily family, std::string description)
      : family_(family), description_(std::move(description)) {}
  virtual ~TConvTypeInfo() = default;

  virtual double ToCommon(double value) const = 0;
  virtual double FromCommon(double value) const = 0;
  // False while the type cannot convert (a currency without a usable rate);
  // lists of results leave such a type out.
  virtual bool Usable() const { return true; }

  ConvFamily Family() const { return family_; }
  ConvType Type() const { return type_; }
  const std::string& Description() const { return description_; }

 private:
  friend class ConversionRegistry;
  ConvFamily family_;
  ConvType type_ = 0;
  std::string description_;
};

// A type that is a fixed number of common units: ToCommon multiplies.
class TConvTypeFactor : public TConvTypeInfo {
 public:
  TConvTypeFactor(ConvFamily family, std::string description, double factor)
      : TConvTypeInfo(family, std::move(description)), factor_(factor) {}
  double ToCommon(double value) const override { return value * factor_; }
  double FromCommon(double value) const override { return value / factor_; }
  double Factor() const { return factor_; }

 private:
  double factor_;
};

// A type given by two procedures (temperatures, currencies whose rate
// changes while the program runs).
class TConvTypeProcs : public TConvTypeInfo {
 public:
  using Proc = std::function<double(double)>;
  TConvTypeProcs(ConvFamily family, std::string description, Proc toCommon, Proc fromCommon,
                 std::function<bool()> usable = {})
      : TConvTypeInfo(family, std::move(description)),
        toCommon_(std::move(toCommon)),
        fromCommon_(std::move(fromCommon)),
        usable_(std::move(usable)) {}
  double ToCommon(double value) const override { return toCommon_(value); }
  double FromCommon(double value) const override { return fromCommon_(value); }
  bool Usable() const override { return !usable_ || usable_(); }

 private:
  Proc toCommon_;
  Proc fromCommon_;
  std::function<bool()> usable_;
};

class ConversionRegistry {
 public:
  ConversionRegistry() = default;
  ConversionRegistry(const ConversionRegistry&) = delete;
  ConversionRegistry& operator=(const ConversionRegistry&) = delete;

  ConvFamily RegisterConversionFamily(std::string_view description);
  // False, with nothing registered, when the family already holds a type of
  // that description (compared without regard to letter case) or the family
  // is unknown. On success the object's type handle is set.
  bool RegisterConversionType(std::unique_ptr<TConvTypeInfo> info, ConvType* type = nullptr);
  // Throws the registration error when the description is already taken.
  ConvType RegisterConversionType(ConvFamily family, std::string_view description,
                                  TConvTypeProcs::Proc toCommon, TConvTypeProcs::Proc fromCommon,
                                  std::function<bool()> usable = {});
  ConvType RegisterFactorType(ConvFamily family, std::string_view description, double factor);
  [[noreturn]] void RaiseConversionRegError(ConvFamily family, std::string_view description) const;
  void UnregisterConversionFamily(ConvFamily family);

  // Families and types in registration order.
  std::vector<ConvFamily> Families() const;
  std::vector<ConvType> Types(ConvFamily family) const;
  std::string FamilyDescription(ConvFamily family) const;
  std::string TypeDescription(ConvType type) const;
  const TConvTypeInfo* TypeInfo(ConvType type) const;
  // The type of that description in the family, or nullptr.
  const TConvTypeInfo* FindType(ConvFamily family, std::string_view description) const;
  std::optional<ConvFamily> FindFamily(std::string_view description) const;

  // Converts between two types of one family. Throws EConversionError for
  // types of different families or unknown handles; errors of the types'
  // own steps (a rounding out of range) pass through.
  double Convert(double value, ConvType from, ConvType to) const;

 private:
  struct Family {
    std::string description;
    bool registered = false;
  };
  std::vector<Family> families_;
  std::vector<std::unique_ptr<TConvTypeInfo>> types_;  // index = handle; null when gone
};

}  // namespace orbisal::tools
