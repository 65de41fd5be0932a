# Stand-ins for UXTHEME.DLL, each in a folder of its own below the binaries: "full" complete,
# "partial" without IsThemeActive. A copy of the test executable next to each runs the tests
# that need the stand-in as the process's UXTHEME.DLL; nothing links them.
foreach(kind full partial)
  set(fake UxThemeFake_${kind})
  add_library(${fake} SHARED ${dir}/fixtures/uxfake.cpp)
  set_target_properties(${fake} PROPERTIES OUTPUT_NAME UXTHEME PREFIX "" SUFFIX ".DLL"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/uxfake_${kind}
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/uxfake_${kind})
  target_link_options(${fake} PRIVATE -Wl,--kill-at -static-libgcc -static-libstdc++)
  if(kind STREQUAL "partial")
    target_compile_definitions(${fake} PRIVATE UXFAKE_PARTIAL)
  endif()
endforeach()

# Runs once the test executable exists.
function(qv_uxfake_attach)
  foreach(kind full partial)
    add_dependencies(test_foundation_dialog UxThemeFake_${kind})
    add_custom_command(TARGET test_foundation_dialog POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:test_foundation_dialog>
              ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/uxfake_${kind}/uxfake_test.exe)
  endforeach()
endfunction()
cmake_language(DEFER CALL qv_uxfake_attach)
