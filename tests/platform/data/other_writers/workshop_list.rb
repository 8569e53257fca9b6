#!/usr/bin/ruby
# A parts list written by the spreadsheet gem as an Excel 97 workbook (write_library_files.sh). The
# gem writes no formula of its own, only those of a workbook it read.
#   ruby workshop_list.rb out.xls [long]
require 'date'
require 'spreadsheet'

path = ARGV[0]
long = ARGV[1] == 'long'
rows = 12

book = Spreadsheet::Workbook.new
parts = book.create_worksheet(name: 'Teile Ω')
stock = book.create_worksheet(name: 'Stock')
book.create_worksheet(name: 'Empty')

bold = Spreadsheet::Format.new(weight: :bold, pattern: 1, pattern_fg_color: :yellow)
date = Spreadsheet::Format.new(number_format: 'YYYY-MM-DD')
decimal = Spreadsheet::Format.new(number_format: '0.000')
styled = Spreadsheet::Format.new(pattern: 1, pattern_fg_color: :silver, border: :thin)

names = ['Träger Ω-Profil', 'Профиль', 'アルミ', 'قضيب', 'Ελληνικά', 'Steel S235', 'naïve café']
materials = ['S235', 'AlMgSi 0.5', 'Edelstahl 1.4301', 'Kupfer']
errors = [0x2A, 0x07, 0x0F, 0x17, 0x1D, 0x24, 0x00]
numbers = [0.1, 1e-5, -3.25, 123456789.123, 1073741825, 0, 2.5e10, -0.001]

parts.row(0).concat(%w[Part Length Count Material Note Cut Done Error Number])
parts.row(0).default_format = bold
(1..rows).each do |i|
  row = parts.row(i)
  note = if i % 7 == 0 then nil
         elsif i % 11 == 0 then '00123'
         elsif long && i == 5 then 'Schnitt 45° ' * 800
         else "cut at 45° № #{i}"
         end
  row.concat(["#{names[i % names.size]} #{i}", 1000 + i * 12.5 + 0.125, i % 9 + 1, materials[i % materials.size],
              note, Date.new(2024, i % 12 + 1, i % 28 + 1), i.odd?, Spreadsheet::Excel::Error.new(errors[i % errors.size]),
              numbers[i % numbers.size]])
  row.set_format(1, decimal)
  row.set_format(4, styled) if note.nil?
  row.set_format(5, date)
  row.hidden = true if i == 3
  row.height = 18 if i == 4
end
total = rows + 2
parts.row(total).concat(['Summe Σ'])
parts.merge_cells(total, 0, total, 3)
parts.column(0).width = 24
(1..3).each { |c| parts.column(c).width = 12 }
parts.column(4).width = 30
parts.pagesetup[:orientation] = :landscape
parts.margins[:left] = 0.4
parts.row(rows + 4)[0] = Spreadsheet::Link.new('http://example.com/list', 'Liste')

stock.row(0).concat(%w[Length Count Price])
(1..5).each { |i| stock.row(i).concat([6000 * i, 10 + i, 12.75 * i]) }
book.write(path)
