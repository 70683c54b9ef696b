// Kestrola's map page. It opens at the "lat" and "lon" of its query and shows the pawn there; a click
// on the map or a drag of the pawn places it anew. The pawn's position, and the address found for
// it while the machine is online, are kept in zzadr, which the geodata dialog reads:
//   "Position:<latitude>,<longitude>"  or  "Position:<latitude>,<longitude>~~~Address:<address>"
"use strict";

var zzadr = "";

(function () {
  var fallback = { lat: 52.139614, lon: 6.2078 };
  var tileAddress = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
  var geocoderAddress = "https://nominatim.openstreetmap.org/reverse";
  var geocoderPause = 1000; // the geocoder asks for at most one request a second

  function coordinate(text, limit) {
    if (text === null) return NaN;
    var value = Number(text.trim().replace(",", "."));
    return text.trim() !== "" && Math.abs(value) <= limit ? value : NaN;
  }

  function startPosition() {
    var query = new URLSearchParams(window.location.search);
    var lat = coordinate(query.get("lat"), 90);
    var lon = coordinate(query.get("lon"), 180);
    return isFinite(lat) && isFinite(lon) ? { lat: lat, lon: lon } : fallback;
  }

  // The dialog cuts the value at colons and at "~~~", and takes no line breaks.
  function cleanAddress(text) {
    return String(text)
      .replace(/[\u0000-\u001f\u007f-\u009f\u2028\u2029]/g, " ")
      .replace(/:/g, " ")
      .replace(/~+/g, "~")
      .replace(/\s+/g, " ")
      .trim();
  }

  var start = startPosition();
  var map = L.map("map").setView([start.lat, start.lon], 13);
  map.attributionControl.setPrefix(false);
  L.tileLayer(tileAddress, {
    maxZoom: 19,
    attribution: "\u00a9 OpenStreetMap contributors",
  }).addTo(map);

  var pawn = L.marker([start.lat, start.lon], { draggable: true, autoPan: true }).addTo(map);

  var PlaceBox = L.Control.extend({
    onAdd: function () {
      var box = L.DomUtil.create("div", "kestrola-place");
      L.DomEvent.disableClickPropagation(box);
      return box;
    },
  });
  var placeBox = new PlaceBox({ position: "bottomleft" }).addTo(map);

  var position = "";
  var lookups = 0;
  var lookupTimer = null;

  function show(address) {
    zzadr = address ? "Position:" + position + "~~~Address:" + address : "Position:" + position;
    var shown = position.replace(",", ", ");
    placeBox.getContainer().textContent = address ? shown + "\n" + address : shown;
  }

  function lookUpAddress(lat, lon) {
    var ticket = ++lookups;
    clearTimeout(lookupTimer);
    lookupTimer = setTimeout(function () {
      var address = geocoderAddress + "?format=jsonv2&zoom=18" + "&lat=" + encodeURIComponent(lat) +
        "&lon=" + encodeURIComponent(lon) + "&accept-language=" + encodeURIComponent(navigator.language);
      fetch(address, { credentials: "omit" })
        .then(function (answer) { return answer.ok ? answer.json() : null; })
        .then(function (found) {
          if (ticket === lookups && found && found.display_name) show(cleanAddress(found.display_name));
        })
        .catch(function () {}); // offline: the position stays without an address
    }, geocoderPause);
  }

  // Puts the pawn at a position; the map's click and the pawn's drag come here too.
  window.placePawn = function (lat, lon) {
    var at = L.latLng(lat, lon).wrap();
    pawn.setLatLng(at);
    position = at.lat.toFixed(6) + "," + at.lng.toFixed(6);
    show("");
    lookUpAddress(at.lat.toFixed(6), at.lng.toFixed(6));
  };

  map.on("click", function (event) { window.placePawn(event.latlng.lat, event.latlng.lng); });
  pawn.on("dragend", function () {
    var at = pawn.getLatLng();
    window.placePawn(at.lat, at.lng);
  });

  window.placePawn(start.lat, start.lon);
})();
