#include "tools/ConversionRegistry.h"

#include "platform/AsciiCase.h"

namespace orbisal::tools {

namespace {

// Handles start at 1, so 0 never names anything.
std::size_t IndexOf(std::uint16_t handle) { return static_cast<std::size_t>(handle) - 1; }

}  // namespace

ConvFamily ConversionRegistry::RegisterConversionFamily(std::string_view description) {
  if (families_.size() >= 0xFFFF) throw EConversionError("Too many conversion families");
  families_.push_back(Family{std::string(description), true});
  return static_cast<ConvFamily>(families_.size());
}

bool ConversionRegistry::RegisterConversionType(std::unique_ptr<TConvTypeInfo> info, ConvType* type) {
  if (!info) return false;
  const ConvFamily family = info->Family();
  if (family == 0 || IndexOf(family) >= families_.size() || !families_[IndexOf(family)].registered)
    return false;
  if (FindType(family, info->Description()) != nullptr) return false;
  if (types_.size() >= 0xFFFF) return false;
  info->type_ = static_cast<ConvType>(types_.size() + 1);
  if (type) *type = info->type_;
  types_.push_back(std::move(info));
  return true;
}

ConvType ConversionRegistry::RegisterConversionType(ConvFamily family, std::string_view description,
                                                    TConvTypeProcs::Proc toCommon,
                                                    TConvTypeProcs::Proc fromCommon,
                                                    std::function<bool()> usable) {
  ConvType type = 0;
  if (!RegisterConversionType(std::make_unique<TConvTypeProcs>(family, std::string(description),
                                                               std::move(toCommon), std::move(fromCommon),
                                                               std::move(usable)),
                              &type))
    RaiseConversionRegError(family, description);
  return type;
}

ConvType ConversionRegistry::RegisterFactorType(ConvFamily family, std::string_view description, double factor) {
  ConvType type = 0;
  if (!RegisterConversionType(std::make_unique<TConvTypeFactor>(family, std::string(description), factor), &type))
    RaiseConversionRegError(family, description);
  return type;
}

void ConversionRegistry::RaiseConversionRegError(ConvFamily family, std::string_view description) const {
  throw EConversionError("Conversion type (" + std::string(description) + ") already registered in " +
                         FamilyDescription(family));
}

void ConversionRegistry::UnregisterConversionFamily(ConvFamily family) {
  if (family == 0 || IndexOf(family) >= families_.size()) return;
  families_[IndexOf(family)].registered = false;
  for (auto& type : types_)
    if (type && type->Family() == family) type.reset();
}

std::vector<ConvFamily> ConversionRegistry::Families() const {
  std::vector<ConvFamily> out;
  for (std::size_t i = 0; i < families_.size(); ++i)
    if (families_[i].registered) out.push_back(static_cast<ConvFamily>(i + 1));
  return out;
}

std::vector<ConvType> ConversionRegistry::Types(ConvFamily family) const {
  std::vector<ConvType> out;
  for (const auto& type : types_)
    if (type && type->Family() == family) out.push_back(type->Type());
  return out;
}

std::string ConversionRegistry::FamilyDescription(ConvFamily family) const {
  if (family == 0 || IndexOf(family) >= families_.size()) return {};
  return families_[IndexOf(family)].description;
}

std::string ConversionRegistry::TypeDescription(ConvType type) const {
  const TConvTypeInfo* info = TypeInfo(type);
  return info ? info->Description() : std::string();
}

const TConvTypeInfo* ConversionRegistry::TypeInfo(ConvType type) const {
  if (type == 0 || IndexOf(type) >= types_.size()) return nullptr;
  return types_[IndexOf(type)].get();
}

const TConvTypeInfo* ConversionRegistry::FindType(ConvFamily family, std::string_view description) const {
  for (const auto& type : types_)
    if (type && type->Family() == family && EqualNoCase(type->Description(), description))
      return type.get();
  return nullptr;
}

std::optional<ConvFamily> ConversionRegistry::FindFamily(std::string_view description) const {
  for (ConvFamily family : Families())
    if (EqualNoCase(FamilyDescription(family), description)) return family;
  return std::nullopt;
}

double ConversionRegistry::Convert(double value, ConvType from, ConvType to) const {
  const TConvTypeInfo* source = TypeInfo(from);
  const TConvTypeInfo* target = TypeInfo(to);
  if (!source || !target || source->Family() != target->Family())
    throw EConversionError("Incompatible conversion types [" + TypeDescription(from) + ", " +
                           TypeDescription(to) + "]");
  const double common = source->ToCommon(value);
  return target->FromCommon(common);
}

}  // namespace orbisal::tools
