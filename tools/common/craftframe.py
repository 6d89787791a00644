"""Where a craft model stands relative to the object that carries it.

On its wheels a craft rests with its origin RIDE_HEIGHT above the ground. The throttle bar parks a
craft whose throttle is cut only below world height 80.9, 0.9 above the runways and the carrier
deck (y = 80), so the origin must stay clearly lower than that, also while the suspension works on
a rolling craft. Start markers and display stands use the same height, so a craft placed there
stands on its tyres."""

RIDE_HEIGHT = 0.6
