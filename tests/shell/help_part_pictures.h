/*
 * Holds the screens expected of the help in six window shapes, from boxes side by side at 80
 * columns down to a window one row too short. It is data to compare with and has no code of its
 * own: an entry pairs a shape with its screens in the order in which PgDn reaches them. The same
 * seven boxes, from the cursor movements to the second and further keys, come back in every entry,
 * and the shape decides which of them share a screen. A change to the wording or size of a box
 * therefore has to be made in all six entries, and a box that grows by a row can also move its
 * neighbours to another screen.
 */
#pragma once
// The help's parts as short windows show them, first to last, one
// picture each (see Picture in window_shapes_test.cpp: '|' a bar, '#' a
// blank on a light background).
#include <string>
#include <vector>

namespace glimwork::testing {

// One window shape with everything that paging through the help shows in it. The table fills it by
// position, so the order of the two fields matters. The number of screens is not stored apart, as
// it follows from the shape: three at 80x23 and 80x22, four at 71x22, and six at 58x17, 40x16 and
// 40x15.
struct HelpPartPictures {
  // Columns, then rows. The rows are also the number of lines in each picture, but the columns are
  // not always its width: the pictures of 71x22 and 58x17 are 40 characters wide, because below 80
  // columns the boxes stand under one another in a strip of 40. A box from the right half of the
  // wide screen keeps its place within the strip: the hardcopy box starts at column 42 at 80
  // columns and at column 2, 40 less, in the strip.
  std::string shape;
  // A text starts right behind the opening bracket of its raw string and ends with the newline of
  // its last row, so 80x23 has 23 newlines. Blanks at the end of a row are screen cells and belong
  // to the picture; stripping them, or indenting the rows to suit the code, changes what is
  // expected. The last row tells the place in the sequence: "PgDn = more" on the first screen,
  // "PgUp/PgDn = more" between, "PgUp = back" on the last. At 40x15 the size message stands there
  // instead, on all six screens.
  std::vector<std::string> parts;
};

// The last row is kept for the prompt, so 22 rows leave 21 for boxes: cursor movements (12), a
// blank row and delete/insert (8) just fit. With 17 rows they part, while color (9), a blank and
// other (5) still share 16. At 40x16 those 15 rows fill the space exactly, which makes it the
// smallest shape without the message; at 40x15 the message covers the "Save and quit" row. The
// delete/insert box is 41 columns wide, so the 40-column pictures lack its right edge, and
// "Shift-F10" ends at the last column there.
inline const std::vector<HelpPartPictures> kHelpPartPictures = {
    {"80x23",
     {
         R"(######################################## #######################################
#CURSOR#MOVEMENTS###########KEY######### #HARDCOPY#####################KEY######
#--------------------------------------# #-------------------------------------#
#Character#right...........#Right#arrow# #Solution#only-normal#size...#Ctrl-F2##
#Character#left............#Left#arrow## #Solution#only-double#wide...#Shift-F2#
#Character#left#on#line....#Home######## #Cipher#only-normal#size.....#Ctrl-F3##
#Character#right#on#line...#End######### #Cipher#only-double#wide.....#Shift-F3#
#Line#up...................#Up#arrow#### #Both-normal#size............#Ctrl-F4##
#Line#down.................#Down#arrow## #Both-double#wide............#Shift-F4#
#Next#line.................#Enter#######                                        
#Next#page.................#PgDn########    #################################   
#Previous#page.............#PgUp########    #COLOR#SELECTION########KEY######   
                                            #-------------------------------#   
#########################################   #Border#characters.....#F5#######   
#DELETE/INSERT#################KEY#######   #Border#background.....#Shift-F5#   
#---------------------------------------#   #Puzzle#background.....#F6#######   
#Delete#character#left........#Backspace#   #Solution#characters...#F7#######   
#Delete#character#at#cursor...#Delete####   #Cipher#characters.....#F8#######   
#Delete#line#at#cursor........#Shift-F6##   #Black#and#white.......#F9#######   
#Delete#page..................#Shift-F10#                                       
#Insert#mode#on/off...........#Insert####                                       
                                                                                
 PgDn = more         Press Spacebar                                             
)",
         R"(                                                #########################       
                                                #OTHER############KEY####       
                                                #-----------------------#       
                                                #Create#cipher...#F10####       
                                                #Save#and#quit...#Escape#       
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
 PgUp/PgDn = more    Press Spacebar                                             
)",
         R"(#####################################    ##################################     
#SECOND#KEYS##################KEY####    #MORE#KEYS#############KEY########     
#-----------------------------------#    #--------------------------------#     
#Delete#page.................#Ctrl-W#    #Type#at#the#cursor...#Characters#     
#Help........................#Ctrl-G#    #Undo#last#change.....#Ctrl-U#####     
#Check#the#page..............#Ctrl-T#    #Help.................#F1#########     
#Create#cipher...............#Ctrl-K#    #Check#the#page.......#F2#########     
#Solution#only-normal#size...#Ctrl-N#                                           
#Cipher#only-normal#size.....#Ctrl-O#                                           
#Both-normal#size............#Ctrl-P#                                           
#Solution#only-double#wide...#Ctrl-D#                                           
#Cipher#only-double#wide.....#Ctrl-E#                                           
#Both-double#wide............#Ctrl-F#                                           
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
 PgUp = back         Press Spacebar                                             
)",
     }},
    {"80x22",
     {
         R"(######################################## #######################################
#CURSOR#MOVEMENTS###########KEY######### #HARDCOPY#####################KEY######
#--------------------------------------# #-------------------------------------#
#Character#right...........#Right#arrow# #Solution#only-normal#size...#Ctrl-F2##
#Character#left............#Left#arrow## #Solution#only-double#wide...#Shift-F2#
#Character#left#on#line....#Home######## #Cipher#only-normal#size.....#Ctrl-F3##
#Character#right#on#line...#End######### #Cipher#only-double#wide.....#Shift-F3#
#Line#up...................#Up#arrow#### #Both-normal#size............#Ctrl-F4##
#Line#down.................#Down#arrow## #Both-double#wide............#Shift-F4#
#Next#line.................#Enter#######                                        
#Next#page.................#PgDn########    #################################   
#Previous#page.............#PgUp########    #COLOR#SELECTION########KEY######   
                                            #-------------------------------#   
#########################################   #Border#characters.....#F5#######   
#DELETE/INSERT#################KEY#######   #Border#background.....#Shift-F5#   
#---------------------------------------#   #Puzzle#background.....#F6#######   
#Delete#character#left........#Backspace#   #Solution#characters...#F7#######   
#Delete#character#at#cursor...#Delete####   #Cipher#characters.....#F8#######   
#Delete#line#at#cursor........#Shift-F6##   #Black#and#white.......#F9#######   
#Delete#page..................#Shift-F10#                                       
#Insert#mode#on/off...........#Insert####                                       
 PgDn = more         Press Spacebar                                             
)",
         R"(                                                #########################       
                                                #OTHER############KEY####       
                                                #-----------------------#       
                                                #Create#cipher...#F10####       
                                                #Save#and#quit...#Escape#       
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
 PgUp/PgDn = more    Press Spacebar                                             
)",
         R"(#####################################    ##################################     
#SECOND#KEYS##################KEY####    #MORE#KEYS#############KEY########     
#-----------------------------------#    #--------------------------------#     
#Delete#page.................#Ctrl-W#    #Type#at#the#cursor...#Characters#     
#Help........................#Ctrl-G#    #Undo#last#change.....#Ctrl-U#####     
#Check#the#page..............#Ctrl-T#    #Help.................#F1#########     
#Create#cipher...............#Ctrl-K#    #Check#the#page.......#F2#########     
#Solution#only-normal#size...#Ctrl-N#                                           
#Cipher#only-normal#size.....#Ctrl-O#                                           
#Both-normal#size............#Ctrl-P#                                           
#Solution#only-double#wide...#Ctrl-D#                                           
#Cipher#only-double#wide.....#Ctrl-E#                                           
#Both-double#wide............#Ctrl-F#                                           
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
                                                                                
 PgUp = back         Press Spacebar                                             
)",
     }},
    {"71x22",
     {
         R"(########################################
#CURSOR#MOVEMENTS###########KEY#########
#--------------------------------------#
#Character#right...........#Right#arrow#
#Character#left............#Left#arrow##
#Character#left#on#line....#Home########
#Character#right#on#line...#End#########
#Line#up...................#Up#arrow####
#Line#down.................#Down#arrow##
#Next#line.................#Enter#######
#Next#page.................#PgDn########
#Previous#page.............#PgUp########
                                        
########################################
#DELETE/INSERT#################KEY######
#---------------------------------------
#Delete#character#left........#Backspace
#Delete#character#at#cursor...#Delete###
#Delete#line#at#cursor........#Shift-F6#
#Delete#page..................#Shift-F10
#Insert#mode#on/off...........#Insert###
 PgDn = more         Press Spacebar     
)",
         R"( #######################################
 #HARDCOPY#####################KEY######
 #-------------------------------------#
 #Solution#only-normal#size...#Ctrl-F2##
 #Solution#only-double#wide...#Shift-F2#
 #Cipher#only-normal#size.....#Ctrl-F3##
 #Cipher#only-double#wide.....#Shift-F3#
 #Both-normal#size............#Ctrl-F4##
 #Both-double#wide............#Shift-F4#
                                        
    #################################   
    #COLOR#SELECTION########KEY######   
    #-------------------------------#   
    #Border#characters.....#F5#######   
    #Border#background.....#Shift-F5#   
    #Puzzle#background.....#F6#######   
    #Solution#characters...#F7#######   
    #Cipher#characters.....#F8#######   
    #Black#and#white.......#F9#######   
                                        
                                        
 PgUp/PgDn = more    Press Spacebar     
)",
         R"(        #########################       
        #OTHER############KEY####       
        #-----------------------#       
        #Create#cipher...#F10####       
        #Save#and#quit...#Escape#       
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
 PgUp/PgDn = more    Press Spacebar     
)",
         R"(#####################################   
#SECOND#KEYS##################KEY####   
#-----------------------------------#   
#Delete#page.................#Ctrl-W#   
#Help........................#Ctrl-G#   
#Check#the#page..............#Ctrl-T#   
#Create#cipher...............#Ctrl-K#   
#Solution#only-normal#size...#Ctrl-N#   
#Cipher#only-normal#size.....#Ctrl-O#   
#Both-normal#size............#Ctrl-P#   
#Solution#only-double#wide...#Ctrl-D#   
#Cipher#only-double#wide.....#Ctrl-E#   
#Both-double#wide............#Ctrl-F#   
                                        
 ##################################     
 #MORE#KEYS#############KEY########     
 #--------------------------------#     
 #Type#at#the#cursor...#Characters#     
 #Undo#last#change.....#Ctrl-U#####     
 #Help.................#F1#########     
 #Check#the#page.......#F2#########     
 PgUp = back         Press Spacebar     
)",
     }},
    {"58x17",
     {
         R"(########################################
#CURSOR#MOVEMENTS###########KEY#########
#--------------------------------------#
#Character#right...........#Right#arrow#
#Character#left............#Left#arrow##
#Character#left#on#line....#Home########
#Character#right#on#line...#End#########
#Line#up...................#Up#arrow####
#Line#down.................#Down#arrow##
#Next#line.................#Enter#######
#Next#page.................#PgDn########
#Previous#page.............#PgUp########
                                        
                                        
                                        
                                        
 PgDn = more         Press Spacebar     
)",
         R"(########################################
#DELETE/INSERT#################KEY######
#---------------------------------------
#Delete#character#left........#Backspace
#Delete#character#at#cursor...#Delete###
#Delete#line#at#cursor........#Shift-F6#
#Delete#page..................#Shift-F10
#Insert#mode#on/off...........#Insert###
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
 PgUp/PgDn = more    Press Spacebar     
)",
         R"( #######################################
 #HARDCOPY#####################KEY######
 #-------------------------------------#
 #Solution#only-normal#size...#Ctrl-F2##
 #Solution#only-double#wide...#Shift-F2#
 #Cipher#only-normal#size.....#Ctrl-F3##
 #Cipher#only-double#wide.....#Shift-F3#
 #Both-normal#size............#Ctrl-F4##
 #Both-double#wide............#Shift-F4#
                                        
                                        
                                        
                                        
                                        
                                        
                                        
 PgUp/PgDn = more    Press Spacebar     
)",
         R"(    #################################   
    #COLOR#SELECTION########KEY######   
    #-------------------------------#   
    #Border#characters.....#F5#######   
    #Border#background.....#Shift-F5#   
    #Puzzle#background.....#F6#######   
    #Solution#characters...#F7#######   
    #Cipher#characters.....#F8#######   
    #Black#and#white.......#F9#######   
                                        
        #########################       
        #OTHER############KEY####       
        #-----------------------#       
        #Create#cipher...#F10####       
        #Save#and#quit...#Escape#       
                                        
 PgUp/PgDn = more    Press Spacebar     
)",
         R"(#####################################   
#SECOND#KEYS##################KEY####   
#-----------------------------------#   
#Delete#page.................#Ctrl-W#   
#Help........................#Ctrl-G#   
#Check#the#page..............#Ctrl-T#   
#Create#cipher...............#Ctrl-K#   
#Solution#only-normal#size...#Ctrl-N#   
#Cipher#only-normal#size.....#Ctrl-O#   
#Both-normal#size............#Ctrl-P#   
#Solution#only-double#wide...#Ctrl-D#   
#Cipher#only-double#wide.....#Ctrl-E#   
#Both-double#wide............#Ctrl-F#   
                                        
                                        
                                        
 PgUp/PgDn = more    Press Spacebar     
)",
         R"( ##################################     
 #MORE#KEYS#############KEY########     
 #--------------------------------#     
 #Type#at#the#cursor...#Characters#     
 #Undo#last#change.....#Ctrl-U#####     
 #Help.................#F1#########     
 #Check#the#page.......#F2#########     
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
 PgUp = back         Press Spacebar     
)",
     }},
    {"40x16",
     {
         R"(########################################
#CURSOR#MOVEMENTS###########KEY#########
#--------------------------------------#
#Character#right...........#Right#arrow#
#Character#left............#Left#arrow##
#Character#left#on#line....#Home########
#Character#right#on#line...#End#########
#Line#up...................#Up#arrow####
#Line#down.................#Down#arrow##
#Next#line.................#Enter#######
#Next#page.................#PgDn########
#Previous#page.............#PgUp########
                                        
                                        
                                        
 PgDn = more         Press Spacebar     
)",
         R"(########################################
#DELETE/INSERT#################KEY######
#---------------------------------------
#Delete#character#left........#Backspace
#Delete#character#at#cursor...#Delete###
#Delete#line#at#cursor........#Shift-F6#
#Delete#page..................#Shift-F10
#Insert#mode#on/off...........#Insert###
                                        
                                        
                                        
                                        
                                        
                                        
                                        
 PgUp/PgDn = more    Press Spacebar     
)",
         R"( #######################################
 #HARDCOPY#####################KEY######
 #-------------------------------------#
 #Solution#only-normal#size...#Ctrl-F2##
 #Solution#only-double#wide...#Shift-F2#
 #Cipher#only-normal#size.....#Ctrl-F3##
 #Cipher#only-double#wide.....#Shift-F3#
 #Both-normal#size............#Ctrl-F4##
 #Both-double#wide............#Shift-F4#
                                        
                                        
                                        
                                        
                                        
                                        
 PgUp/PgDn = more    Press Spacebar     
)",
         R"(    #################################   
    #COLOR#SELECTION########KEY######   
    #-------------------------------#   
    #Border#characters.....#F5#######   
    #Border#background.....#Shift-F5#   
    #Puzzle#background.....#F6#######   
    #Solution#characters...#F7#######   
    #Cipher#characters.....#F8#######   
    #Black#and#white.......#F9#######   
                                        
        #########################       
        #OTHER############KEY####       
        #-----------------------#       
        #Create#cipher...#F10####       
        #Save#and#quit...#Escape#       
 PgUp/PgDn = more    Press Spacebar     
)",
         R"(#####################################   
#SECOND#KEYS##################KEY####   
#-----------------------------------#   
#Delete#page.................#Ctrl-W#   
#Help........................#Ctrl-G#   
#Check#the#page..............#Ctrl-T#   
#Create#cipher...............#Ctrl-K#   
#Solution#only-normal#size...#Ctrl-N#   
#Cipher#only-normal#size.....#Ctrl-O#   
#Both-normal#size............#Ctrl-P#   
#Solution#only-double#wide...#Ctrl-D#   
#Cipher#only-double#wide.....#Ctrl-E#   
#Both-double#wide............#Ctrl-F#   
                                        
                                        
 PgUp/PgDn = more    Press Spacebar     
)",
         R"( ##################################     
 #MORE#KEYS#############KEY########     
 #--------------------------------#     
 #Type#at#the#cursor...#Characters#     
 #Undo#last#change.....#Ctrl-U#####     
 #Help.................#F1#########     
 #Check#the#page.......#F2#########     
                                        
                                        
                                        
                                        
                                        
                                        
                                        
                                        
 PgUp = back         Press Spacebar     
)",
     }},
    {"40x15",
     {
         R"(########################################
#CURSOR#MOVEMENTS###########KEY#########
#--------------------------------------#
#Character#right...........#Right#arrow#
#Character#left............#Left#arrow##
#Character#left#on#line....#Home########
#Character#right#on#line...#End#########
#Line#up...................#Up#arrow####
#Line#down.................#Down#arrow##
#Next#line.................#Enter#######
#Next#page.................#PgDn########
#Previous#page.............#PgUp########
                                        
                                        
Window#too#small,#need#40x16########### 
)",
         R"(########################################
#DELETE/INSERT#################KEY######
#---------------------------------------
#Delete#character#left........#Backspace
#Delete#character#at#cursor...#Delete###
#Delete#line#at#cursor........#Shift-F6#
#Delete#page..................#Shift-F10
#Insert#mode#on/off...........#Insert###
                                        
                                        
                                        
                                        
                                        
                                        
Window#too#small,#need#40x16########### 
)",
         R"( #######################################
 #HARDCOPY#####################KEY######
 #-------------------------------------#
 #Solution#only-normal#size...#Ctrl-F2##
 #Solution#only-double#wide...#Shift-F2#
 #Cipher#only-normal#size.....#Ctrl-F3##
 #Cipher#only-double#wide.....#Shift-F3#
 #Both-normal#size............#Ctrl-F4##
 #Both-double#wide............#Shift-F4#
                                        
                                        
                                        
                                        
                                        
Window#too#small,#need#40x16########### 
)",
         R"(    #################################   
    #COLOR#SELECTION########KEY######   
    #-------------------------------#   
    #Border#characters.....#F5#######   
    #Border#background.....#Shift-F5#   
    #Puzzle#background.....#F6#######   
    #Solution#characters...#F7#######   
    #Cipher#characters.....#F8#######   
    #Black#and#white.......#F9#######   
                                        
        #########################       
        #OTHER############KEY####       
        #-----------------------#       
        #Create#cipher...#F10####       
Window#too#small,#need#40x16########### 
)",
         R"(#####################################   
#SECOND#KEYS##################KEY####   
#-----------------------------------#   
#Delete#page.................#Ctrl-W#   
#Help........................#Ctrl-G#   
#Check#the#page..............#Ctrl-T#   
#Create#cipher...............#Ctrl-K#   
#Solution#only-normal#size...#Ctrl-N#   
#Cipher#only-normal#size.....#Ctrl-O#   
#Both-normal#size............#Ctrl-P#   
#Solution#only-double#wide...#Ctrl-D#   
#Cipher#only-double#wide.....#Ctrl-E#   
#Both-double#wide............#Ctrl-F#   
                                        
Window#too#small,#need#40x16########### 
)",
         R"( ##################################     
 #MORE#KEYS#############KEY########     
 #--------------------------------#     
 #Type#at#the#cursor...#Characters#     
 #Undo#last#change.....#Ctrl-U#####     
 #Help.................#F1#########     
 #Check#the#page.......#F2#########     
                                        
                                        
                                        
                                        
                                        
                                        
                                        
Window#too#small,#need#40x16########### 
)",
     }},
};

}  // namespace glimwork::testing
