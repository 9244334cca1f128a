# Fails when a test file of these GoogleTest programs uses one of Qt Test's check macros:
# they report to Qt Test's logger, which a GoogleTest program never reads, so a failing one
# ends its test as passed. Waits go through ESPERA_QUE/ESPERA_IGUAL (support/Espera.h).
# Run as: cmake -DDIR=<tests folder> -P SemChecagensQt.cmake
if(NOT DIR)
  message(FATAL_ERROR "DIR not set")
endif()
file(GLOB_RECURSE arquivos LIST_DIRECTORIES false "${DIR}/*.cpp" "${DIR}/*.h" "${DIR}/*.hpp")
set(macros "QVERIFY|QVERIFY2|QCOMPARE|QCOMPARE_[A-Z]+|QTRY_[A-Z_]+|QFAIL|QSKIP|QEXPECT_FAIL|QVERIFY_THROWS_[A-Z_]+|QVERIFY_EXCEPTION_THROWN")
set(achados "")
foreach(f ${arquivos})
  file(STRINGS "${f}" linhas REGEX "(^|[^A-Za-z0-9_])(${macros})[ \t]*\\(")
  foreach(l ${linhas})
    string(STRIP "${l}" l)
    # A mention in a line comment is not a use.
    if(l MATCHES "^//")
      continue()
    endif()
    file(RELATIVE_PATH rel "${DIR}" "${f}")
    string(APPEND achados "  ${rel}: ${l}\n")
  endforeach()
endforeach()
if(achados)
  message(FATAL_ERROR "Qt Test check macros in GoogleTest test files (they cannot fail there; "
    "use ESPERA_QUE/ESPERA_IGUAL from support/Espera.h or EXPECT_*/ASSERT_*):\n${achados}")
endif()
list(LENGTH arquivos n)
message(STATUS "${n} test files, no Qt Test check macro")
