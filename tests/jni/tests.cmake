# The JNI library checked under a real JVM: three small Java hosts are compiled here (all the host classes; the
# classes without their methods; none of them), and the tests run the JVM with -Xcheck:jni on each.
find_package(Java 11 REQUIRED COMPONENTS Runtime Development)
set(jni_host_classes ${CMAKE_CURRENT_BINARY_DIR}/jni-hosts)
set(jni_java ${dir}/java)
file(GLOB_RECURSE jni_common CONFIGURE_DEPENDS ${jni_java}/common/*.java)
file(GLOB_RECURSE jni_full CONFIGURE_DEPENDS ${jni_java}/full/*.java)
file(GLOB_RECURSE jni_hollow CONFIGURE_DEPENDS ${jni_java}/hollow/*.java)
file(GLOB_RECURSE jni_bare CONFIGURE_DEPENDS ${jni_java}/hollow/com/*.java)
set(jni_stamps "")
foreach(host full hollow bare)
    add_custom_command(OUTPUT ${jni_host_classes}/${host}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${jni_host_classes}/${host}
        COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -d ${jni_host_classes}/${host} ${jni_common} ${jni_${host}}
        COMMAND ${CMAKE_COMMAND} -E touch ${jni_host_classes}/${host}.stamp
        DEPENDS ${jni_common} ${jni_${host}}
        COMMENT "Compiling the ${host} Java host")
    list(APPEND jni_stamps ${jni_host_classes}/${host}.stamp)
endforeach()
add_custom_target(${name}_java_hosts DEPENDS ${jni_stamps})
add_dependencies(${name} ${name}_java_hosts velmora_jni)
# The host services are also run against the Java host in a JVM of the test's own.
find_package(JNI REQUIRED COMPONENTS JVM)
target_link_libraries(${name} PRIVATE velmora_jni_host ${JAVA_JVM_LIBRARY})
target_compile_definitions(${name} PRIVATE
    VELMORA_JAVA="${Java_JAVA_EXECUTABLE}"
    VELMORA_JNI_LIBRARY="$<TARGET_FILE:velmora_jni>"
    VELMORA_JAVA_HOSTS="${jni_host_classes}"
    VELMORA_EXPECTED_TRACKING_ID="${VELMORA_TRACKING_ID}")
