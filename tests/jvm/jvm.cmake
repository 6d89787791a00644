# The host bridge tested inside a real JVM: a Java program plays the distributor's activity,
# loads the game's bridge library (built here as on the phone: the engine core, the JNI host and
# the bridge components in one shared library) and checks every call and callback.
include(UseJava)

add_library(contrail_jni_probe SHARED
            ${CMAKE_SOURCE_DIR}/tests/jvm/BridgeProbe.cpp
            ${CMAKE_SOURCE_DIR}/services/Constant.cpp
            ${CMAKE_SOURCE_DIR}/services/RewardNode.cpp)
target_include_directories(contrail_jni_probe PRIVATE ${CMAKE_SOURCE_DIR} ${JNI_INCLUDE_DIRS})
target_compile_options(contrail_jni_probe PRIVATE ${CONTRAIL_WARNINGS})
contrail_closure(probe_libs platform_host)
target_link_libraries(contrail_jni_probe PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${probe_libs}>")
foreach(lib ${probe_libs})
  get_property(ext GLOBAL PROPERTY CONTRAIL_EXT_${lib})
  if(ext)
    target_link_libraries(contrail_jni_probe PRIVATE ${ext})
  endif()
endforeach()
set_target_properties(contrail_jni_probe PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/jvm)

file(GLOB_RECURSE jvm_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvm/java/*.java)
add_jar(host_bridge_test
        SOURCES ${jvm_test_sources} ${CMAKE_SOURCE_DIR}/android/app/src/main/java/com/contrail/game/HostBridge.java
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/jvm)
get_target_property(host_bridge_test_jar host_bridge_test JAR_FILE)
add_dependencies(host_bridge_test contrail_jni_probe)

add_test(NAME jvm_host_bridge
         COMMAND ${Java_JAVA_EXECUTABLE} -Xcheck:jni -cp ${host_bridge_test_jar} com.contrail.game.test.HostBridgeTest
                 $<TARGET_FILE:contrail_jni_probe> ${CMAKE_SOURCE_DIR}/tests/jvm/content
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(jvm_host_bridge PROPERTIES LABELS "services;jvm" TIMEOUT 120
                     FAIL_REGULAR_EXPRESSION "FAIL |WARNING in native method|FATAL ERROR in native method")
