# The layers of the libraries: a list of layers from the lowest up, each the
# names of its libraries joined by "+".

# The index in layers of the layer that holds name, -1 if none does.
function(pelko_layer_index name layers out)
  set(index 0)
  foreach(layer IN LISTS layers)
    string(REPLACE "+" ";" members "${layer}")
    if(name IN_LIST members)
      set(${out} ${index} PARENT_SCOPE)
      return()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()
