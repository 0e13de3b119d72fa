# The real game, played by touch. Each run must finish with no warning or error.
function(pilot_test)
    string(REPLACE ";" " " name "pilot ${ARGN}")
    add_test(NAME ${name} COMMAND pilot ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

pilot_test(check)

foreach(level Level1 Level2 Level3)
    pilot_test(play ${level})
    pilot_test(play ${level} --mute --size 768x1664)
    pilot_test(play ${level} --test-ads --size 852x1136)
    foreach(seed RANGE 1 4)
        pilot_test(play ${level} --style clumsy --seed ${seed})
    endforeach()
endforeach()

foreach(slime RANGE 0 2)
    foreach(operation RANGE 1 8)
        pilot_test(play Level4 --slime ${slime} --operation ${operation})
        pilot_test(play Level4 --slime ${slime} --operation ${operation} --style clumsy --seed 1${slime}${operation})
    endforeach()
endforeach()

pilot_test(play story)

pilot_test(monkey --frames 30000 --seed 1)
pilot_test(monkey --frames 30000 --seed 2 --test-ads)
foreach(level Level1 Level2 Level3 Level4)
    pilot_test(monkey --frames 20000 --scene ${level})
endforeach()
