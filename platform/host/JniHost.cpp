/*
 * Carries calls from the game to the Java activity and brings Java's messages back. Outgoing calls
 * share one path: Env finds the thread's JNI environment, Method looks up and caches the method,
 * and Failed must follow the call to log and clear any exception before other JNI work. Incoming
 * messages and insets land in a mutex-guarded inbox, and Tick empties it on the game's thread,
 * posts the messages and then runs the game-services completions. The string conversions go
 * through UTF-16 in both directions.
 */
#include "platform/host/JniHost.h"

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/host/JniGameServices.h"

namespace platform {
namespace {

// Messages queue in order, while insets hold only the latest report, with hasInsets marking one
// that Tick has not taken yet. Every access needs the lock.
struct Inbox {
  std::mutex lock;
  std::deque<std::string> messages;
  bool overflowed = false;
  bool hasInsets = false;
  Screen::Insets insets;
};

Inbox& TheInbox() {
  static Inbox inbox;
  return inbox;
}

// Appends the UTF-16 of one code point.
void PutUtf16(std::vector<jchar>& out, char32_t c) {
  if (c >= 0x10000) {
    // Above 0xFFFF a character takes two units. U+1F600 less 0x10000 is 0xF600; its upper bits,
    // 0x3D, give 0xD83D and its low ten bits, 0x200, give 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<jchar>(0xD800 + (c >> 10)));
    out.push_back(static_cast<jchar>(0xDC00 + (c & 0x3FF)));
  } else {
    out.push_back(static_cast<jchar>(c));
  }
}

void PutUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC, for example, becomes the three bytes E2 82 AC: four bits in the lead byte, then six
    // in each of the next two.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

JniHost::JniHost(JavaVM* vm, jobject activity) : vm_(vm) {
  // Env dereferences vm_, so both pointers are tested first. On failure activity_ stays null,
  // which is what the calls below check before they use Env.
  JNIEnv* env = vm_ && activity ? Env() : nullptr;
  if (!env) {
    Log::Error("android host: no JVM or no activity; the game runs without its host");
    return;
  }
  // A local reference ends with the native call that received it, so the activity and its class
  // are held globally. The held class also keeps the cached method ids valid, since they last only
  // while the class is loaded.
  activity_ = env->NewGlobalRef(activity);
  jclass local = env->GetObjectClass(activity);
  class_ = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
}

JniHost::~JniHost() {
  // A null activity_ may mean a null vm_, so this also keeps Env from being reached in that case.
  if (!activity_) return;
  if (JNIEnv* env = Env()) {
    env->DeleteGlobalRef(class_);
    env->DeleteGlobalRef(activity_);
  }
}

// The environment belongs to one thread; fetch it where it is used and do not keep it for another
// thread.
JNIEnv* JniHost::Env() {
  JNIEnv* env = nullptr;
  const jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_OK) return env;
  if (status != JNI_EDETACHED) return nullptr;
  // The phone's game thread is attached by SDL already; any other thread is attached for good.
  void* attached = nullptr;
  if (vm_->AttachCurrentThread(&attached, nullptr) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(attached);
}

jmethodID JniHost::Method(JNIEnv* env, std::string_view name, const char* signature) {
  // The signature is part of the key because Java overloads share a name: "changeState(I)V" and
  // "changeState()V" are separate entries.
  std::string key = std::string(name) + signature;
  if (auto it = methods_.find(key); it != methods_.end()) return it->second;
  jmethodID id = env->GetMethodID(class_, std::string(name).c_str(), signature);
  if (!id) {
    // A failed lookup leaves an exception pending, and most JNI calls are not permitted until it
    // is cleared.
    env->ExceptionClear();  // NoSuchMethodError
    Log::Warning("android host: the activity has no method " + std::string(name) + signature +
                 "; the call is ignored");
  }
  // A missing method is cached as null too, so the warning appears once instead of on every call.
  methods_.emplace(std::move(key), id);
  return id;
}

// Asks the JVM directly and leaves methods_ alone. Caching a null here would silence the warning
// Method gives on a real call.
bool JniHost::HasMethod(std::string_view name, const char* signature) {
  JNIEnv* env = activity_ ? Env() : nullptr;
  if (!env) return false;
  jmethodID id = env->GetMethodID(class_, std::string(name).c_str(), signature);
  if (!id) env->ExceptionClear();
  return id != nullptr;
}

bool JniHost::Failed(JNIEnv* env, std::string_view method) {
  if (!env->ExceptionCheck()) return false;
  jthrowable thrown = env->ExceptionOccurred();
  // Cleared before the lookups below, which must not run with an exception pending; thrown keeps
  // the object for its text.
  env->ExceptionClear();
  std::string what = "an exception";
  if (jclass throwable = env->FindClass("java/lang/Throwable")) {
    if (jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;")) {
      auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
      if (!env->ExceptionCheck() && text) what = FromJava(env, text);
      // toString may throw as well. Its exception is dropped and the generic text stays.
      env->ExceptionClear();
      if (text) env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(throwable);
  }
  // Covers a failed FindClass or GetMethodID above, which would leave an exception of its own.
  env->ExceptionClear();
  env->DeleteLocalRef(thrown);
  Log::Error("android host: " + std::string(method) + " threw " + what);
  return true;
}

void JniHost::Call(std::string_view method) {
  if (!activity_) return;
  JNIEnv* env = Env();
  if (!env) return;
  if (jmethodID id = Method(env, method, "()V")) {
    env->CallVoidMethod(activity_, id);
    Failed(env, method);
  }
}

void JniHost::Call(std::string_view method, int arg) {
  if (!activity_) return;
  JNIEnv* env = Env();
  if (!env) return;
  if (jmethodID id = Method(env, method, "(I)V")) {
    env->CallVoidMethod(activity_, id, static_cast<jint>(arg));
    Failed(env, method);
  }
}

void JniHost::Call(std::string_view method, std::string_view arg) {
  if (!activity_) return;
  JNIEnv* env = Env();
  if (!env) return;
  if (jmethodID id = Method(env, method, "(Ljava/lang/String;)V")) {
    jstring text = ToJava(env, arg);
    env->CallVoidMethod(activity_, id, text);
    Failed(env, method);
    // Local references are otherwise freed only when the thread returns to Java or detaches, so a
    // long-running game loop would pile them up.
    env->DeleteLocalRef(text);
  }
}

int JniHost::CallInt(std::string_view method) {
  if (!activity_) return 0;
  JNIEnv* env = Env();
  if (!env) return 0;
  jmethodID id = Method(env, method, "()I");
  if (!id) return 0;
  const jint answer = env->CallIntMethod(activity_, id);
  // After a throw the returned number means nothing, so it is replaced by 0.
  return Failed(env, method) ? 0 : static_cast<int>(answer);
}

bool JniHost::CallBool(std::string_view method) {
  if (!activity_) return false;
  JNIEnv* env = Env();
  if (!env) return false;
  jmethodID id = Method(env, method, "()Z");
  if (!id) return false;
  const jboolean answer = env->CallBooleanMethod(activity_, id);
  return Failed(env, method) ? false : answer == JNI_TRUE;
}

std::string JniHost::CallString(std::string_view method) {
  if (!activity_) return {};
  JNIEnv* env = Env();
  if (!env) return {};
  jmethodID id = Method(env, method, "()Ljava/lang/String;");
  if (!id) return {};
  auto answer = static_cast<jstring>(env->CallObjectMethod(activity_, id));
  if (Failed(env, method)) return {};
  if (!answer) return {};  // a null String reads as ""
  std::string text = FromJava(env, answer);
  env->DeleteLocalRef(answer);
  return text;
}

void JniHost::Tick(float) {
  std::deque<std::string> arrived;
  bool overflowed = false;
  bool hasInsets = false;
  Screen::Insets insets;
  {
    Inbox& inbox = TheInbox();
    std::lock_guard<std::mutex> hold(inbox.lock);
    // Swapping keeps the lock short, so a Java thread in Receive hardly waits. The swaps below
    // also reset both flags, because the locals start out false.
    arrived.swap(inbox.messages);
    std::swap(overflowed, inbox.overflowed);
    std::swap(hasInsets, inbox.hasInsets);
    insets = inbox.insets;
  }
  if (hasInsets) Screen::SetSafeInsets(insets);
  if (overflowed)
    Log::Warning("android host: more than " + std::to_string(kInboxLimit) + " messages in one frame; the oldest were dropped");
  // Posted messages wait for DeliverMessages, whereas the completions on the next line run before
  // Tick returns.
  for (std::string& message : arrived) Post(std::move(message));
  JniGameServices::DeliverAnswers();
}

void JniHost::Receive(std::string method) {
  Inbox& inbox = TheInbox();
  std::lock_guard<std::mutex> hold(inbox.lock);
  if (inbox.messages.size() >= kInboxLimit) {
    // The oldest message gives way to the newest: with 64 waiting, a 65th pushes out the first.
    // The flag lets Tick log one warning for the whole burst.
    inbox.messages.pop_front();
    inbox.overflowed = true;
  }
  inbox.messages.push_back(std::move(method));
}

void JniHost::ReceiveSafeArea(int left, int top, int right, int bottom) {
  Inbox& inbox = TheInbox();
  std::lock_guard<std::mutex> hold(inbox.lock);
  inbox.insets = {left, top, right, bottom};
  inbox.hasInsets = true;
}

jstring JniHost::ToJava(JNIEnv* env, std::string_view utf8) {
  std::vector<jchar> units;
  // The byte count is always enough: one to three bytes, or one broken byte, make one unit, and
  // four bytes make two.
  units.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0xE9.
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      units.push_back(0xFFFD);  // a broken byte becomes the replacement character
      // Only one byte is skipped, so valid text after it survives: C3 followed by "A" gives U+FFFD
      // and then "A".
      ++i;
      continue;
    }
    PutUtf16(units, c);
    i += static_cast<size_t>(length);
  }
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string JniHost::FromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  const jchar* units = env->GetStringChars(text, nullptr);
  if (!units) return {};
  std::string out;
  out.reserve(static_cast<size_t>(length));
  for (jsize i = 0; i < length; ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step
      // of i passes over the low half, which would otherwise be read as a lone surrogate.
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;  // a lone surrogate
    }
    PutUtf8(out, c);
  }
  env->ReleaseStringChars(text, units);
  return out;
}

}  // namespace platform

// com.contrail.game.HostBridge.sendMessage(String method): the host's answers ("RewardSuccess").
extern "C" JNIEXPORT void JNICALL Java_com_contrail_game_HostBridge_sendMessage(JNIEnv* env, jclass, jstring method) {
  if (!method) return;
  // Runs on the calling Java thread, so the text is copied into a std::string here; the jstring is
  // valid only during this call.
  platform::JniHost::Receive(platform::JniHost::FromJava(env, method));
}

// com.contrail.game.HostBridge.setSafeArea(int left, int top, int right, int bottom), in pixels.
extern "C" JNIEXPORT void JNICALL Java_com_contrail_game_HostBridge_setSafeArea(JNIEnv*, jclass, jint left, jint top,
                                                                               jint right, jint bottom) {
  platform::JniHost::ReceiveSafeArea(left, top, right, bottom);
}
