# Sounds: one file per sound name in ${TRAVELUME_DATA_DIR}/sounds. A recording dropped into
# assets/sounds/<Name>.ogg or <Name>.wav is copied in its place; every other sound is rendered by
# travelume_soundgen (tools/soundgen). Rendering runs again only when the generator changes,
# copying only when its recording does.

if(NOT TARGET travelume_soundgen)
  message(FATAL_ERROR "cmake/Sounds.cmake needs the travelume_soundgen target (tools/soundgen)")
endif()

# Every sound the game plays; "Melo" is the music loop.
set(TRAVELUME_SOUND_NAMES
  Click Collect Success God BreakWood Buttons CompressedAir CuttingCardboard CuttingGlass
  DoorCreak Explosion Fire Flames HeavyIronMove HeavySlide Helicopter Insert LeverPulled Lift
  Magic MechLever MetalBreak MetalDrop MetalRotate Paper PowerOff PowerOn Rattle RattleToy Rope
  Runes SOS Squish StoneMoving TapingWires TappingOnTheGold Unlock VCOn VaseBreak Victory Water
  WaterBucket Whoosh Woodstump Melo)

set(_sound_src ${CMAKE_SOURCE_DIR}/assets/sounds)
set(_sound_dst ${TRAVELUME_DATA_DIR}/sounds)
file(MAKE_DIRECTORY ${_sound_dst})

# Looked at again on every build, so adding or removing a recording reconfigures by itself.
file(GLOB _recordings CONFIGURE_DEPENDS ${_sound_src}/*.ogg ${_sound_src}/*.wav)
foreach(_file IN LISTS _recordings)
  get_filename_component(_stem ${_file} NAME_WE)
  if(NOT _stem IN_LIST TRAVELUME_SOUND_NAMES)
    message(WARNING "assets/sounds: ${_file} is named after no sound of the game; it is not used")
  endif()
endforeach()

set(_generated_names)
set(_generated_files)
set(_copied_files)
set(_left_over)  # copies of recordings that have since been taken out again
foreach(_name IN LISTS TRAVELUME_SOUND_NAMES)
  set(_recording "")
  foreach(_ext ogg wav)
    if(EXISTS ${_sound_src}/${_name}.${_ext})
      if(_recording)
        message(WARNING "assets/sounds: both ${_name}.ogg and ${_name}.wav exist; using ${_name}.ogg")
      else()
        set(_recording ${_sound_src}/${_name}.${_ext})
        set(_out ${_sound_dst}/${_name}.${_ext})
      endif()
    endif()
  endforeach()
  if(_recording)
    add_custom_command(
      OUTPUT ${_out}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${_sound_dst}/${_name}.ogg ${_sound_dst}/${_name}.wav
      COMMAND ${CMAKE_COMMAND} -E copy ${_recording} ${_out}
      DEPENDS ${_recording}
      COMMENT "Copying the recorded sound ${_name}"
      VERBATIM)
    list(APPEND _copied_files ${_out})
  else()
    list(APPEND _generated_names ${_name})
    list(APPEND _generated_files ${_sound_dst}/${_name}.wav)
    list(APPEND _left_over ${_sound_dst}/${_name}.ogg)
  endif()
endforeach()

if(_generated_names)
  list(LENGTH _generated_names _count)
  add_custom_command(
    OUTPUT ${_generated_files}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${_left_over}
    COMMAND travelume_soundgen --out ${_sound_dst} ${_generated_names}
    DEPENDS travelume_soundgen
    COMMENT "Rendering ${_count} sounds"
    VERBATIM)
endif()

add_custom_target(travelume_sounds DEPENDS ${_generated_files} ${_copied_files})
