

* Plates exported from Kelvaro *

Smith's Chili, HOT

   Created By  : Al
      Picture  : \platepictures\chili.jpg
   Total Cost  : $ 2.35
Waste Percent  : 5
Selling Price  : $ 6.95
 Cost Percent  : 33.81 %


  Amount  Measure       Plate Items 
--------  ------------  -----------------------------------------
  1  1/2            lb  Ground beef, lean                   $ 1.80
     1/4           cup  Chili powder 'hot'                  $ .55


Description
-----------

Spicy!
Serve with rice.

                   - - - - - - - - - - - - - - - - - -


* Plates exported from Kelvaro *

Crème brûlée

   Created By  : 
      Picture  : 
   Total Cost  : $ 1.10
Waste Percent  : 0
Selling Price  : $ 4.50
 Cost Percent  : 24.44 %


  Amount  Measure       Plate Items 
--------  ------------  -----------------------------------------
       4           Ea.  Egg yolks from free-range farm hen  $ .60


Description
-----------



                   - - - - - - - - - - - - - - - - - -


* Plates exported from Kelvaro *

Bread

   Created By  : Kitchen
      Picture  : 
   Total Cost  : $ .50
Waste Percent  : 0
Selling Price  : $ 2.00
 Cost Percent  : 25.00 %


  Amount  Measure       Plate Items 
--------  ------------  -----------------------------------------


Description
-----------

Warm

                   - - - - - - - - - - - - - - - - - -
