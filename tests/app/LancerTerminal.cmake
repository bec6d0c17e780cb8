# Starts the terminal for a few seconds with a capture, then checks the picture.
# The X server shared by a parallel run now and then refuses a connection under load: the
# terminal then aborts before it has drawn anything, and is started again, a few times at most.
foreach(essai RANGE 1 10)
  file(REMOVE ${CAPTURE})
  execute_process(COMMAND ${TARNIS} --quitter-apres 4 --capture ${CAPTURE}
                  RESULT_VARIABLE code ERROR_VARIABLE erreurs TIMEOUT 60)
  if(NOT erreurs MATCHES "could not connect to display")
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
endforeach()
message("${erreurs}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "tarnis ended with ${code}")
endif()
execute_process(COMMAND ${VERIFICATEUR} ${CAPTURE} RESULT_VARIABLE verif)
if(NOT verif EQUAL 0)
  message(FATAL_ERROR "the capture shows no drawn 3D view")
endif()
