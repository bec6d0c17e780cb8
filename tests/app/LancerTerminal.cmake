# Starts the terminal for a few seconds with a capture, then checks the picture.
file(REMOVE ${CAPTURE})
execute_process(COMMAND ${TARNIS} --quitter-apres 4 --capture ${CAPTURE}
                RESULT_VARIABLE code TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "tarnis ended with ${code}")
endif()
execute_process(COMMAND ${VERIFICATEUR} ${CAPTURE} RESULT_VARIABLE verif)
if(NOT verif EQUAL 0)
  message(FATAL_ERROR "the capture shows no drawn 3D view")
endif()
