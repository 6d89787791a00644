/*
 * Answers the channel query through a replaceable callback, asked again on each call.
 */
#include "progress/ChannelSource.h"

#include <utility>

namespace progress {
namespace {

ChannelSource::Provider& CurrentProvider() {
  // A local static is built on first use, whatever order other static objects start in.
  static ChannelSource::Provider provider;
  return provider;
}

}  // namespace

std::string ChannelSource::Get() {
  const Provider& provider = CurrentProvider();
  return provider ? provider() : std::string("none");
}

void ChannelSource::SetProvider(Provider provider) { CurrentProvider() = std::move(provider); }

}  // namespace progress
